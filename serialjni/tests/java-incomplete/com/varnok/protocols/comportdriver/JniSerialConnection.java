package com.varnok.protocols.comportdriver;

/** A caller's class that lacks the onCommEvent callback: initialisation must fail cleanly. */
public class JniSerialConnection {
    protected long driverHandle;
    protected long lastError;

    static {
        System.loadLibrary("serialcon");
        navtiveInitIDs();
    }

    private static native int navtiveInitIDs();

    protected void onDataReceived(byte[] data) {}
    protected int onEvent(int kind) { return 0; }
}
