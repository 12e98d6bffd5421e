// The graphics driver keeps some memory for good, and is unloaded before the leak check could name it.
// So leaks are traced through it, and those that start there are not held against us.

extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions()
{
    return "leak:_dri.so\nleak:libEGL\nleak:libLLVM\nleak:libdbus\nleak:<unknown module>\n";
}

extern "C" __attribute__((visibility("default"))) const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
