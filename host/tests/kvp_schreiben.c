/* Writes a parameter file as the host expects it: the text of the input file,
   the bytes 06 0D, then the CRC-32 register (zlib's CRC without its final
   inversion) over all bytes before it, little-endian.
   Usage: kvp_schreiben <text file> <output file> */
#include <stdio.h>
#include <stdlib.h>
#include <zlib.h>

int main(int argc, char** argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: kvp_schreiben <text> <out>\n");
        return 2;
    }
    FILE* in = fopen(argv[1], "rb");
    if (!in) return 1;
    fseek(in, 0, SEEK_END);
    long n = ftell(in);
    fseek(in, 0, SEEK_SET);
    unsigned char* buf = malloc((size_t)n + 6);
    if (!buf || fread(buf, 1, (size_t)n, in) != (size_t)n) return 1;
    fclose(in);
    buf[n] = 0x06;
    buf[n + 1] = 0x0D;
    unsigned long reg = ~crc32(0L, buf, (uInt)(n + 2)) & 0xFFFFFFFFUL;
    for (int i = 0; i < 4; ++i) buf[n + 2 + i] = (unsigned char)(reg >> (8 * i));
    FILE* out = fopen(argv[2], "wb");
    if (!out || fwrite(buf, 1, (size_t)n + 6, out) != (size_t)n + 6) return 1;
    fclose(out);
    free(buf);
    return 0;
}
