// The library a test plug-in needs: a counter of calls, kept while it is mapped.
__attribute__((visibility("default"))) int TestplugBedarf() {
    static int n = 0;
    return ++n;
}
