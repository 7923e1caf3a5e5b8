package com.brantle.engine;

/**
 * The engine's renderer. The host calls it on its renderer thread, which is the companion's
 * main thread: once its surface is ready, then once a frame.
 */
public final class EngineRenderer {
    /** The host's key codes. */
    public static final int KEY_BACK = 4;
    public static final int KEY_MENU = 82;

    private EngineRenderer() {}

    /**
     * The companion's settings, before {@link #nativeInit}: "--set key=value" and "--settings FILE"
     * arguments, as the desktop companion takes them on its command line.
     */
    public static native void nativeSettings(String[] arguments);

    /** The surface is ready: the first call starts the companion, a later one restores its graphics. */
    public static native void nativeInit(int width, int height);

    public static native void nativeFrame();

    public static native void nativeKey(int keyCode);

    public static native void nativePause();

    public static native void nativeResume();
}
