package com.brantle;

/** The host's main activity: it loads the companion and tells it where crash dumps go. */
public class CompanionActivity {
    static {
        System.loadLibrary("companion");
    }

    /** Installs the crash handler for {@code logDirectory}; later calls keep the first directory. */
    public native void initNative(String logDirectory);
}
