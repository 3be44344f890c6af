package serialjnitest;

import java.nio.file.Files;
import java.nio.file.Path;

/** A pseudo-terminal pair; its slave stands in for a serial device behind a COM<n> link. */
final class PtyPair implements AutoCloseable {
    static {
        System.load(System.getProperty("serialjni.ptyhelper"));
    }

    private static native int[] openPair();
    private static native String slaveName(int fd);
    static native int write(int fd, byte[] data);
    static native byte[] read(int fd, int max, int timeoutMs);
    static native int inputQueued(int fd);
    static native int baud(int fd);
    static native void close(int fd);

    final int master;
    final int slave;  // kept open so the slave side never hangs up on its own
    final Path link;
    private boolean masterOpen = true;

    /** Opens a pair and links COM<port> in the link folder to its slave. */
    PtyPair(Path linkFolder, int port) throws Exception {
        int[] fds = openPair();
        master = fds[0];
        slave = fds[1];
        Files.createDirectories(linkFolder);
        link = linkFolder.resolve("COM" + port);
        Files.deleteIfExists(link);
        Files.createSymbolicLink(link, Path.of(slaveName(slave)));
    }

    void send(byte[] data) {
        int off = 0;
        while (off < data.length) {
            byte[] rest = java.util.Arrays.copyOfRange(data, off, data.length);
            int n = write(master, rest);
            if (n < 0) throw new IllegalStateException("write to pty master failed");
            off += n;
        }
    }

    /** Reads exactly n bytes from the master, or fewer if none arrive for timeoutMs. */
    byte[] receive(int n, int timeoutMs) {
        java.io.ByteArrayOutputStream out = new java.io.ByteArrayOutputStream();
        while (out.size() < n) {
            byte[] got = read(master, n - out.size(), timeoutMs);
            if (got.length == 0) break;
            out.write(got, 0, got.length);
        }
        return out.toByteArray();
    }

    void hangUp() {
        if (masterOpen) {
            close(master);
            masterOpen = false;
        }
    }

    @Override
    public void close() throws Exception {
        hangUp();
        close(slave);
        Files.deleteIfExists(link);
    }
}
