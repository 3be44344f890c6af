package com.varnok.protocols.comportdriver;

/** The Java side of the serial connection library: fields, callbacks and natives. */
public class JniSerialConnection {
    protected long driverHandle;
    protected long lastError;

    static {
        System.loadLibrary(System.getProperty("serialjni.serialcon", "serialcon64"));
        navtiveInitIDs();
    }

    private static native int navtiveInitIDs();

    public native int nativeOpen(int port, int baud, int byteSize, int stopBits, int dtrControl, int rtsControl,
                                 int outxCtsFlow, int outxDsrFlow);
    public native int nativeSend(byte[] data);
    public native int nativeOverlappedSend(byte[] data);
    public native int nativeGetBytesInTxBuffer();
    public native int nativeGetLineStatus();
    public native int nativeEscapeComm(int function);
    public native int nativeStartReceiving();
    public native int nativeTrigger();
    public native int nativeChangeBaudrate(int baud);
    public native int nativeClose();

    public long getDriverHandle() { return driverHandle; }
    public long getLastError() { return lastError; }

    protected void onDataReceived(byte[] data) {}
    protected int onEvent(int kind) { return 0; }
    protected void onCommEvent(int mask) {}
}
