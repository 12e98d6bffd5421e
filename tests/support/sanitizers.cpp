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

/// The leak check keeps no record of its own of the thread-local blocks of libraries loaded later, such as the
/// graphics driver's: the C library makes them with malloc and keeps pointers to them, so they are reached as any
/// block is. The record would know no block's size with this C library anyway. Only for a block that begins 16 bytes
/// into a page does it guess one, taking the allocator's header before the block for that of an older C library, and
/// then scans from the address it read there until it dies, after every test in the process has passed ("Tracer
/// caught signal 11"). Which block lands there hangs on all that the process allocated before, its command line too.
FOR_SANITIZER const char* __lsan_default_options()
{
    return "print_suppressions=0:intercept_tls_get_addr=0";
}

/// A failed assertion gets a report too.
FOR_SANITIZER const char* __asan_default_options()
{
    return "handle_abort=1";
}

#endif
