package com.varnok.protocols.comportdriver;

/** The Java side of the port enumeration library. */
public class ComPortEnumeration {
    static {
        System.loadLibrary(System.getProperty("serialjni.portenum", "portenum64"));
    }

    /** Calls target.addPort(name) per port, each followed by target.addPortName(description) when there is one. */
    public native int nativeEnumerate(int unused, Object target);
}
