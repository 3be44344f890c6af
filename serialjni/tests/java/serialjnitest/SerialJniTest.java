package serialjnitest;

import com.varnok.protocols.comportdriver.ComPortEnumeration;
import com.varnok.protocols.comportdriver.JniSerialConnection;

import java.net.URL;
import java.net.URLClassLoader;
import java.nio.charset.StandardCharsets;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collections;
import java.util.List;
import java.util.concurrent.LinkedBlockingQueue;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.atomic.AtomicInteger;

/** Drives the natives through pseudo-terminal pairs and over a fake sysfs tree. */
public final class SerialJniTest {
    private static final int ENOENT = 2, EBADF = 9, EBUSY = 16, EINVAL = 22;
    private static final int EV_TXEMPTY = 0x4, EV_ERR = 0x80;
    private static final int SETRTS = 3, SETDTR = 5, RESETDEV = 7, SETBREAK = 8, CLRBREAK = 9;
    private static final int PORT = 150;  // COM150 is linked to the pty slave by each test

    private static int failures;
    private static Path linkFolder;

    private static void check(boolean ok, String what) {
        if (!ok) failures++;
        System.out.println((ok ? "ok    " : "FAIL  ") + what);
    }

    private static void equal(long expected, long actual, String what) {
        check(expected == actual, what + " (expected " + expected + ", got " + actual + ")");
    }

    /** Records every callback; onEvent answers what the test sets. */
    static class Recorder extends JniSerialConnection {
        final LinkedBlockingQueue<byte[]> chunks = new LinkedBlockingQueue<>();
        final List<Integer> commEvents = Collections.synchronizedList(new ArrayList<>());
        final LinkedBlockingQueue<Integer> events = new LinkedBlockingQueue<>();
        final AtomicInteger eventAnswer = new AtomicInteger(0);
        volatile int loopResult = Integer.MIN_VALUE;
        Thread loop;

        @Override protected void onDataReceived(byte[] data) { chunks.add(data); }
        @Override protected int onEvent(int kind) { events.add(kind); return eventAnswer.get(); }
        @Override protected void onCommEvent(int mask) { commEvents.add(mask); }

        int open() { return nativeOpen(PORT, 9600, 8, 0, 1, 1, 0, 0); }
        void clearLastError() { lastError = 0; }

        void startLoop() {
            loop = new Thread(() -> loopResult = nativeStartReceiving(), "receive-loop");
            loop.start();
        }

        /** Ends the loop through the trigger protocol; true when it ended with result 0. */
        boolean stopLoop() throws InterruptedException {
            eventAnswer.set(0);
            nativeTrigger();
            loop.join(5000);
            return !loop.isAlive() && loopResult == 0;
        }

        byte[] collect(int n, long timeoutMs) throws InterruptedException {
            java.io.ByteArrayOutputStream out = new java.io.ByteArrayOutputStream();
            long end = System.currentTimeMillis() + timeoutMs;
            while (out.size() < n) {
                byte[] c = chunks.poll(Math.max(1, end - System.currentTimeMillis()), TimeUnit.MILLISECONDS);
                if (c == null) break;
                out.write(c, 0, c.length);
            }
            return out.toByteArray();
        }

        int countCommEvents(int bit) {
            synchronized (commEvents) {
                return (int) commEvents.stream().filter(m -> (m & bit) != 0).count();
            }
        }
    }

    private static boolean waitFor(java.util.function.BooleanSupplier condition, long timeoutMs) throws InterruptedException {
        long end = System.currentTimeMillis() + timeoutMs;
        while (!condition.getAsBoolean()) {
            if (System.currentTimeMillis() > end) return false;
            Thread.sleep(5);
        }
        return true;
    }

    private static byte[] pattern(int n, int seed) {
        byte[] b = new byte[n];
        for (int i = 0; i < n; i++) b[i] = (byte) (i * 31 + seed);
        return b;
    }

    private static byte[] ascii(String s) { return s.getBytes(StandardCharsets.US_ASCII); }

    // --- connection -----------------------------------------------------------------------

    static void openErrors() throws Exception {
        Recorder r = new Recorder();
        equal(-1, r.nativeOpen(999, 9600, 8, 0, 1, 1, 0, 0), "open of a port without device answers -1");
        equal(ENOENT, r.getLastError(), "  lastError says the device does not exist");

        try (PtyPair pty = new PtyPair(linkFolder, PORT)) {
            int[][] refused = {  // baud, byteSize, stopBits
                {9600, 9, 0}, {9600, 4, 0}, {9600, 8, 1}, {9600, 5, 2}, {9600, 8, 3}, {0, 8, 0}, {-300, 8, 0},
            };
            for (int[] s : refused) {
                r.clearLastError();
                equal(-2, r.nativeOpen(PORT, s[0], s[1], s[2], 1, 1, 0, 0),
                      "settings baud=" + s[0] + " byteSize=" + s[1] + " stopBits=" + s[2] + " are refused with -2");
                equal(EINVAL, r.getLastError(), "  lastError EINVAL");
            }
            equal(38400, PtyPair.baud(pty.slave), "a refused open leaves the line as it was");
            equal(0, r.nativeOpen(PORT, 9600, 0x108, 0x100, 1, 1, 0, 0), "only the low bytes of byteSize and stopBits count");
            Recorder second = new Recorder();
            equal(-1, second.open(), "a port is not shared: a second open fails");
            equal(EBUSY, second.getLastError(), "  lastError EBUSY");
            equal(0, r.nativeClose(), "close");
            equal(0, second.open(), "after the close the port opens again");
            equal(0, second.nativeClose(), "close");
            Recorder five = new Recorder();
            equal(0, five.nativeOpen(PORT, 1200, 5, 1, 0, 0, 0, 0), "five data bits with one and a half stop bits open");
            equal(0, five.nativeClose(), "close");
        }
    }

    static void sendAndReceive() throws Exception {
        try (PtyPair pty = new PtyPair(linkFolder, PORT)) {
            Recorder r = new Recorder();
            equal(0, r.open(), "open");
            r.startLoop();
            r.eventAnswer.set(1);
            r.nativeTrigger();  // its onEvent shows the loop is waiting, watching the line
            Integer first = r.events.poll(2000, TimeUnit.MILLISECONDS);
            check(first != null && first == 1, "a trigger calls onEvent(1)");
            equal(5, r.nativeSend(ascii("hello")), "send answers the bytes written");
            check(Arrays.equals(ascii("hello"), pty.receive(5, 2000)), "the peer receives them");
            check(waitFor(() -> r.countCommEvents(EV_TXEMPTY) > 0, 2000), "onCommEvent reports the empty output queue");

            pty.send(ascii("ping"));
            check(Arrays.equals(ascii("ping"), r.collect(4, 2000)), "onDataReceived delivers what the peer sent");

            pty.send(ascii("more"));
            check(Arrays.equals(ascii("more"), r.collect(4, 2000)), "answering non-zero keeps the loop receiving");
            check(r.loop.isAlive(), "  the loop still runs");

            check(r.stopLoop(), "answering 0 ends the loop with result 0");
            equal(0, r.nativeClose(), "close");
        }
    }

    static void chunking() throws Exception {
        try (PtyPair pty = new PtyPair(linkFolder, PORT)) {
            Recorder r = new Recorder();
            equal(0, r.open(), "open");
            byte[] data = pattern(150, 7);
            pty.send(data);
            check(waitFor(() -> PtyPair.inputQueued(pty.slave) == 150, 2000), "150 bytes are queued before the loop starts");
            r.startLoop();
            byte[] first = r.chunks.poll(2000, TimeUnit.MILLISECONDS);
            byte[] second = r.chunks.poll(2000, TimeUnit.MILLISECONDS);
            equal(98, first == null ? -1 : first.length, "the first read takes 98 of the queued bytes");
            equal(52, second == null ? -1 : second.length, "the next read takes the remaining 52");
            byte[] all = new byte[150];
            if (first != null && second != null) {
                System.arraycopy(first, 0, all, 0, 98);
                System.arraycopy(second, 0, all, 98, 52);
            }
            check(Arrays.equals(data, all), "  in order and intact");
            pty.send(ascii("x"));
            byte[] single = r.chunks.poll(2000, TimeUnit.MILLISECONDS);
            equal(1, single == null ? -1 : single.length, "with nothing queued a one-byte read is started");
            check(r.stopLoop(), "loop ends");
            equal(0, r.nativeClose(), "close");
        }
    }

    static void overlappedSend() throws Exception {
        try (PtyPair pty = new PtyPair(linkFolder, PORT)) {
            Recorder r = new Recorder();
            equal(0, r.open(), "open");
            equal(0, r.nativeOverlappedSend(ascii("abc")), "overlapped send starts");
            check(Arrays.equals(ascii("abc"), pty.receive(3, 2000)), "  its bytes arrive");

            byte[] big = pattern(1 << 20, 3);  // far more than the pty buffers: stays pending
            equal(0, r.nativeOverlappedSend(big), "a large overlapped send starts while the peer does not read");
            equal(-5, r.nativeOverlappedSend(ascii("second")), "a second one while the first is pending is refused");
            check(Arrays.equals(big, pty.receive(big.length, 5000)), "the pending send arrives complete and unchanged");
            check(waitFor(() -> r.nativeOverlappedSend(ascii("A")) == 0, 2000), "after completion the next one is accepted");
            equal(1, r.nativeSend(ascii("B")), "a blocking send");
            check(Arrays.equals(ascii("AB"), pty.receive(2, 2000)), "  follows the overlapped one on the line");
            equal(0, r.nativeClose(), "close");
        }
    }

    static void queriesAndBaud() throws Exception {
        try (PtyPair pty = new PtyPair(linkFolder, PORT)) {
            Recorder r = new Recorder();
            equal(0, r.nativeOpen(PORT, 115200, 8, 0, 1, 1, 0, 0), "open at 115200");
            equal(115200, PtyPair.baud(pty.slave), "  the line runs at 115200");
            check(r.nativeGetBytesInTxBuffer() >= 0, "bytes in the output queue");
            // A pseudo terminal has no modem lines: the platform refuses, the codes say so.
            equal(-7, r.nativeGetLineStatus(), "line status of a port without modem lines");
            equal(-8, r.nativeEscapeComm(SETDTR), "SETDTR on a port without modem lines");
            equal(-8, r.nativeEscapeComm(SETRTS), "SETRTS on a port without modem lines");
            equal(0, r.nativeEscapeComm(SETBREAK), "SETBREAK");
            equal(0, r.nativeEscapeComm(CLRBREAK), "CLRBREAK");
            equal(-8, r.nativeEscapeComm(RESETDEV), "RESETDEV is not available");
            equal(-8, r.nativeEscapeComm(99), "an unknown function code");

            equal(0, r.nativeChangeBaudrate(19200), "baud change to 19200");
            equal(19200, PtyPair.baud(pty.slave), "  the line runs at 19200");
            equal(0, r.nativeChangeBaudrate(250000), "a rate without a standard code is accepted");
            equal(-11, r.nativeChangeBaudrate(0), "baud 0 is refused with -11");
            equal(-11, r.nativeChangeBaudrate(-1), "a negative baud is refused with -11");
            equal(2, r.nativeSend(ascii("ok")), "the port still sends after a refused change");
            check(Arrays.equals(ascii("ok"), pty.receive(2, 2000)), "  and the peer receives");
            equal(0, r.nativeClose(), "close");
            equal(38400, PtyPair.baud(pty.slave), "close restores the line settings found at open");
        }
    }

    static void closeTwice() throws Exception {
        try (PtyPair pty = new PtyPair(linkFolder, PORT)) {
            Recorder r = new Recorder();
            equal(0, r.open(), "open");
            check(r.getDriverHandle() != 0, "open stores the driver handle");
            equal(0, r.nativeClose(), "first close");
            equal(0, r.getDriverHandle(), "close clears the driver handle");
            equal(-102, r.nativeClose(), "second close answers -102");
            equal(-5, r.nativeSend(ascii("x")), "send after close");
            equal(EBADF, r.getLastError(), "  lastError EBADF");
            equal(-5, r.nativeOverlappedSend(ascii("x")), "overlapped send after close");
            equal(-6, r.nativeGetBytesInTxBuffer(), "output queue after close");
            equal(-7, r.nativeGetLineStatus(), "line status after close");
            equal(-8, r.nativeEscapeComm(SETBREAK), "escape after close");
            equal(-10, r.nativeChangeBaudrate(9600), "baud change after close");
            equal(0, r.nativeTrigger(), "trigger after close");
            equal(0, r.nativeStartReceiving(), "the receive loop after close returns at once");
        }
    }

    static void hangUp() throws Exception {
        try (PtyPair pty = new PtyPair(linkFolder, PORT)) {
            Recorder r = new Recorder();
            equal(0, r.open(), "open");
            r.startLoop();
            pty.hangUp();
            check(waitFor(() -> r.countCommEvents(EV_ERR) > 0, 2000), "a hang-up is reported as EV_ERR");
            Thread.sleep(300);
            equal(1, r.countCommEvents(EV_ERR), "  once");
            check(r.stopLoop(), "the trigger still ends the loop");
            equal(-104, r.nativeClose(), "close of a hung-up port: neither restoration works");
        }
    }

    static void throwingCallback() throws Exception {
        try (PtyPair pty = new PtyPair(linkFolder, PORT)) {
            final Throwable[] seen = new Throwable[1];
            Recorder r = new Recorder() {
                @Override protected void onDataReceived(byte[] data) { throw new IllegalStateException("refused"); }
            };
            equal(0, r.open(), "open");
            Thread loop = new Thread(() -> {
                try {
                    r.nativeStartReceiving();
                } catch (Throwable t) {
                    seen[0] = t;
                }
            });
            loop.start();
            pty.send(ascii("x"));
            loop.join(5000);
            check(!loop.isAlive(), "an exception in a callback ends the loop");
            check(seen[0] instanceof IllegalStateException, "  and reaches the caller of nativeStartReceiving");
            equal(0, r.nativeClose(), "close");
        }
    }

    static void incompleteClass() throws Exception {
        URL jar = Path.of(System.getProperty("serialjni.incompletejar")).toUri().toURL();
        try (URLClassLoader loader = new URLClassLoader(new URL[] {jar}, null)) {
            Throwable thrown = null;
            try {
                Class.forName("com.varnok.protocols.comportdriver.JniSerialConnection", true, loader);
            } catch (Throwable t) {
                thrown = t;
            }
            check(thrown instanceof NoSuchMethodError,
                  "ID look-up against a class without onCommEvent fails with the pending NoSuchMethodError ("
                  + thrown + ")");
        }
    }

    // --- enumeration ----------------------------------------------------------------------

    public static final class Target {
        final List<String> calls = new ArrayList<>();
        public void addPort(String name) { calls.add("port " + name); }
        public void addPortName(String description) { calls.add("name " + description); }
    }

    public static final class PortsOnly {
        public void addPort(String name) { throw new AssertionError("must not be called"); }
    }

    static void enumeration() {
        ComPortEnumeration e = new ComPortEnumeration();
        Target t = new Target();
        equal(0, e.nativeEnumerate(0, t), "enumeration answers 0");
        List<String> expected = List.of(
            "port COM1", "name serial8250",
            "port COM3",
            "port COM5", "name serial",
            "port COM7", "name FT232R USB UART",
            "port COM102", "name " + "x".repeat(255),
            "port COM201", "name Sensor \uFFFD\uFFFD Probe \uD83D\uDCDF\uFFFD\uFFFD",
            "port COM202", "name Only Maker");
        check(expected.equals(t.calls), "ports, descriptions and their order: " + t.calls);
        equal(-1, e.nativeEnumerate(0, new PortsOnly()), "a target without addPortName answers -1");
        equal(-1, e.nativeEnumerate(0, null), "no target answers -1");
    }

    static void enumerationWithoutSysfs() {
        Target t = new Target();
        equal(-200, new ComPortEnumeration().nativeEnumerate(0, t), "without a tty class the list cannot be obtained");
        check(t.calls.isEmpty(), "  and nothing is announced");
    }

    public static void main(String[] args) throws Exception {
        String suite = args.length > 0 ? args[0] : "connection";
        switch (suite) {
            case "connection":
                linkFolder = Path.of(System.getenv("KIVO_COM_DIR"));
                openErrors();
                sendAndReceive();
                chunking();
                overlappedSend();
                queriesAndBaud();
                closeTwice();
                hangUp();
                throwingCallback();
                incompleteClass();
                break;
            case "enumeration":
                enumeration();
                break;
            case "enumeration-no-sysfs":
                enumerationWithoutSysfs();
                break;
            default:
                throw new IllegalArgumentException("unknown suite " + suite);
        }
        System.out.println(failures == 0 ? "all passed" : failures + " failed");
        System.exit(failures == 0 ? 0 : 1);
    }
}
