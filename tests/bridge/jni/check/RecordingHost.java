package check;

import com.brantle.helper.JNIQAVHelper;
import com.brantle.utils.JniCommon;

import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;

/**
 * A host that writes down every request the companion makes of it. When asked to, it answers
 * the two information requests as a phone does: later, from its own UI thread.
 */
public final class RecordingHost implements JNIQAVHelper.Host, JniCommon.CrashListener {
    public static final String APPLICATION_INFO =
            "{\"appid\":\"1\",\"appversion\":\"1.0.0\",\"appname\":\"云溪门助手\",\"devicemodel\":\"测试机 🐉\"}";

    private static final List<String> events = new ArrayList<>();
    private static final ExecutorService ui = Executors.newSingleThreadExecutor(r -> {
        Thread t = new Thread(r, "host-ui");
        t.setDaemon(true);
        return t;
    });

    private final int language;
    private final boolean answers;

    private RecordingHost(int language, boolean answers) {
        this.language = language;
        this.answers = answers;
    }

    /** Makes a recording host the one the companion talks to. */
    public static void install(int language, boolean answers) {
        RecordingHost host = new RecordingHost(language, answers);
        JNIQAVHelper.setHost(host);
        JniCommon.setCrashListener(host);
        clear();
    }

    public static String events() {
        synchronized (events) {
            return String.join("|", events);
        }
    }

    public static List<String> eventList() {
        synchronized (events) {
            return new ArrayList<>(events);
        }
    }

    public static void clear() {
        synchronized (events) {
            events.clear();
        }
    }

    private static void add(String event) {
        synchronized (events) {
            events.add(event);
        }
    }

    @Override
    public void setBusy(boolean shown) {
        add(shown ? "busy on" : "busy off");
    }

    @Override
    public void requestApplicationInfo() {
        add("application info asked");
        if (answers) ui.execute(() -> JNIQAVHelper.sendApplicationInfo(APPLICATION_INFO));
    }

    @Override
    public void requestNetworkState() {
        add("network asked");
        if (answers) ui.execute(() -> JNIQAVHelper.netWorkState(1, "wifi"));
    }

    @Override
    public void update(String a, String b, int n) {
        add("update " + a + " " + b + " " + n);
    }

    @Override
    public void quit() {
        add("quit");
    }

    @Override
    public int language() {
        add("language asked");
        return language;
    }

    @Override
    public void crashed(String dumpName) {
        add("crashed " + dumpName);
        System.out.println("crash report " + dumpName);
        System.out.flush();
    }
}
