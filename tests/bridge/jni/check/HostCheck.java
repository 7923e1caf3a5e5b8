package check;

import com.brantle.CompanionActivity;
import com.brantle.engine.EngineRenderer;
import com.brantle.helper.JNIQAVHelper;

import java.io.ByteArrayOutputStream;
import java.io.InputStream;
import java.lang.reflect.Field;
import java.lang.reflect.Method;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Collections;
import java.util.List;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.TimeUnit;

/**
 * The phone host, small: it loads the companion, gives it a dump directory, starts its renderer
 * and draws frames, sends its reports from its UI thread, presses back, and in a second process
 * watches a crash being reported. Exits 0 when everything arrived as it should.
 */
public final class HostCheck {
    private static final List<String> failures = new ArrayList<>();
    private static final List<Path> scratch = new ArrayList<>();
    private static final ExecutorService renderer = Executors.newSingleThreadExecutor(r -> new Thread(r, "renderer"));

    private static void check(boolean ok, String what) {
        System.out.println((ok ? "ok   " : "FAIL ") + what);
        if (!ok) failures.add(what);
    }

    private static void onRenderer(Runnable work) throws Exception {
        renderer.submit(work).get(10, TimeUnit.SECONDS);
    }

    private static void frames(int n) throws Exception {
        for (int i = 0; i < n; ++i) {
            onRenderer(EngineRenderer::nativeFrame);
            Thread.sleep(16);
        }
    }

    /** Frames until an event shows up, for at most about `limit` frames. */
    private static boolean framesUntil(String event, int limit) throws Exception {
        for (int i = 0; i < limit; ++i) {
            if (RecordingHost.eventList().contains(event)) return true;
            frames(1);
        }
        return RecordingHost.eventList().contains(event);
    }

    public static void main(String[] args) throws Exception {
        if (args.length == 2 && args[0].equals("crash")) {
            crashWithDumpsIn(args[1]);
            return;
        }
        try {
            run();
        } finally {
            renderer.shutdownNow();
            for (Path dir : scratch) removeAll(dir);
        }
        if (!failures.isEmpty()) {
            System.out.println(failures.size() + " check(s) failed");
            System.exit(1);
        }
        System.exit(0);
    }

    private static void run() throws Exception {
        RecordingHost.install(1, true);
        Path dumps = Files.createTempDirectory("host-dumps");
        scratch.add(dumps);
        CompanionActivity activity = new CompanionActivity();  // loads the library
        activity.initNative(dumps + "/");

        // A signing key of the right shape, its own data folder, and an account service that is
        // nowhere: nothing here leaves the machine.
        String key = String.format("%032x", new java.math.BigInteger(128, new java.security.SecureRandom())) + "&";
        Path data = Files.createTempDirectory("host-data");
        scratch.add(data);
        String[] settings = {"--set", "signing.key=" + key, "--set", "data.dir=" + data,
                "--set", "account.url=http://127.0.0.1:9"};
        onRenderer(() -> EngineRenderer.nativeSettings(settings));
        onRenderer(() -> EngineRenderer.nativeInit(720, 1280));
        frames(30);
        check(Collections.frequency(RecordingHost.eventList(), "language asked") == 1,
                "the companion asks for the language once at start: " + RecordingHost.events());

        // The surface comes back after the graphics context was lost: nothing starts again.
        onRenderer(() -> EngineRenderer.nativeInit(720, 1280));
        frames(5);
        check(Collections.frequency(RecordingHost.eventList(), "language asked") == 1,
                "a new surface does not start the companion again");

        // The first page asks for the network, then (once the host's answer has arrived from its
        // UI thread) for the application information, and its first request to the account
        // service shows the busy indicator; the service is nowhere, so the indicator goes off.
        check(framesUntil("busy off", 300), "the busy indicator comes on and goes off: " + RecordingHost.events());
        List<String> events = RecordingHost.eventList();
        int network = events.indexOf("network asked"), info = events.indexOf("application info asked");
        int on = events.indexOf("busy on"), off = events.indexOf("busy off");
        check(network >= 0 && info > network && on > info && off > on,
                "network, then application information, then the busy indicator on and off: " + events);

        // Reports the companion did not ask for arrive as well, without harm.
        Thread ui = new Thread(() -> {
            JNIQAVHelper.netWorkState(0, "");
            JNIQAVHelper.sendApplicationInfo(RecordingHost.APPLICATION_INFO);
            JNIQAVHelper.netWorkState(1, null);
        }, "host-ui-2");
        ui.start();
        ui.join();
        frames(5);

        onRenderer(EngineRenderer::nativePause);
        onRenderer(EngineRenderer::nativeResume);
        frames(40);  // whatever page is up has finished sliding in

        // Back on the first page, which has nothing below it: the companion asks to quit.
        RecordingHost.clear();
        onRenderer(() -> EngineRenderer.nativeKey(EngineRenderer.KEY_BACK));
        check(RecordingHost.eventList().contains("quit"), "back on the first page asks the host to quit: " + RecordingHost.events());

        checkCrashReport();
    }

    private static void removeAll(Path dir) {
        try (var files = Files.walk(dir)) {
            files.sorted(java.util.Comparator.reverseOrder()).forEach(p -> p.toFile().delete());
        } catch (java.io.IOException e) {
            System.out.println("cannot remove " + dir + ": " + e);
        }
    }

    /** Runs a second host that crashes, and reads what it reported. */
    private static void checkCrashReport() throws Exception {
        Path dumps = Files.createTempDirectory("crash-dumps");
        scratch.add(dumps);
        String java = Path.of(System.getProperty("java.home"), "bin", "java").toString();
        ProcessBuilder builder = new ProcessBuilder(java, "-cp", System.getProperty("java.class.path"),
                "-Djava.library.path=" + System.getProperty("java.library.path"),
                "-XX:ErrorFile=" + dumps.resolve("jvm-error.log"), "-XX:-CreateCoredumpOnCrash",
                HostCheck.class.getName(), "crash", dumps.toString());
        builder.redirectErrorStream(true);
        Process child = builder.start();
        String output;
        try (InputStream in = child.getInputStream()) {
            ByteArrayOutputStream bytes = new ByteArrayOutputStream();
            in.transferTo(bytes);
            output = bytes.toString("UTF-8");
        }
        check(child.waitFor(30, TimeUnit.SECONDS), "the crashing host ends");
        check(child.exitValue() != 0, "the crashing host does not end well");

        String name = null;
        for (String line : output.split("\n")) {
            if (line.startsWith("crash report ")) name = line.substring("crash report ".length()).trim();
        }
        check(name != null, "the crash is reported to the host: " + output.lines().limit(5).toList());
        if (name == null) return;
        check(!name.contains("/"), "the host is told the file name only: " + name);
        Path dump = dumps.resolve(name);
        check(Files.isRegularFile(dump), "the reported dump is in the directory given");
        if (!Files.isRegularFile(dump)) return;
        byte[] head = Files.readAllBytes(dump);
        check(head.length > 32 && head[0] == 'M' && head[1] == 'D' && head[2] == 'M' && head[3] == 'P',
                "the dump is a minidump");
    }

    private static void crashWithDumpsIn(String directory) throws Exception {
        RecordingHost.install(0, false);
        new CompanionActivity().initNative(directory);
        // A write through a bad address, in native code, on a thread of the host.
        Thread worker = new Thread(() -> {
            try {
                Field field = Class.forName("sun.misc.Unsafe").getDeclaredField("theUnsafe");
                field.setAccessible(true);
                Object unsafe = field.get(null);
                Method put = unsafe.getClass().getMethod("putAddress", long.class, long.class);
                put.invoke(unsafe, 16L, 1L);
            } catch (ReflectiveOperationException e) {
                System.out.println("cannot crash: " + e);
            }
        }, "crashing");
        worker.start();
        worker.join();
        System.out.println("still alive");
        System.exit(3);
    }
}
