package com.brantle.utils;

/** Told the file name of each crash dump the companion writes, just before the process ends. */
public final class JniCommon {
    public interface CrashListener {
        void crashed(String dumpName);
    }

    private static volatile CrashListener listener;

    private JniCommon() {}

    public static void setCrashListener(CrashListener l) {
        listener = l;
    }

    public static void nativeCrashed(String dumpName) {
        CrashListener l = listener;
        if (l != null) l.crashed(dumpName);
    }
}
