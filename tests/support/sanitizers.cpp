// The sanitizers' settings.
#ifdef __SANITIZE_ADDRESS__

#define FOR_SANITIZER extern "C" __attribute__((visibility("default")))

/// The graphics driver keeps some memory for good, which would look leaked once the driver was unloaded.
FOR_SANITIZER int dlclose(void* /*library*/)
{
    return 0;
}

FOR_SANITIZER const char* __lsan_default_suppressions()
{
    return "leak:_dri.so\nleak:libdbus\nleak:libX11\n";
}

FOR_SANITIZER const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

/// A failed assertion gets a report too.
FOR_SANITIZER const char* __asan_default_options()
{
    return "handle_abort=1";
}

#endif
