package com.brantle.helper;

/**
 * What the companion asks of the host, and the host's two reports. The companion calls the
 * static methods on its main thread; a host application sets the {@link Host} that answers them.
 */
public final class JNIQAVHelper {
    /** The host's side of each request. */
    public interface Host {
        void setBusy(boolean shown);

        /** Answer later through {@link JNIQAVHelper#sendApplicationInfo}. */
        void requestApplicationInfo();

        /** Answer later through {@link JNIQAVHelper#netWorkState}. */
        void requestNetworkState();

        void update(String a, String b, int n);

        void quit();

        /** 0 simplified, 1 traditional. */
        int language();
    }

    public static final int BUSY_SHOW = 1;
    public static final int BUSY_HIDE = 2;

    private static volatile Host host;

    private JNIQAVHelper() {}

    public static void setHost(Host h) {
        host = h;
    }

    public static void setSateWating(int state) {
        Host h = host;
        if (h != null) h.setBusy(state == BUSY_SHOW);
    }

    public static void getApplicationInfo() {
        Host h = host;
        if (h != null) h.requestApplicationInfo();
    }

    public static void upApplication(String a, String b, int n) {
        Host h = host;
        if (h != null) h.update(a, b, n);
    }

    public static void getNetworkState() {
        Host h = host;
        if (h != null) h.requestNetworkState();
    }

    public static void closeApp() {
        Host h = host;
        if (h != null) h.quit();
    }

    public static int getLanguage() {
        Host h = host;
        return h != null ? h.language() : 0;
    }

    /** The application and device information, as a JSON text. */
    public static native void sendApplicationInfo(String json);

    /** The network state: {@code type} 0 means no network. */
    public static native void netWorkState(int type, String message);
}
