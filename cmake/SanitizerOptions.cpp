// The sanitizers' settings in every program of a sanitizer build, whoever
// starts it (the test runner, a test, a developer): the first finding ends
// the program with its stack, so that a test fails at once and says why. An
// abort (a failed assertion) is reported with its stack as well. Findings in
// other projects' code are suppressed in cmake/thread-sanitizer.supp, each
// with its reason. The variables ASAN_OPTIONS, UBSAN_OPTIONS, LSAN_OPTIONS and
// TSAN_OPTIONS still override these.

extern "C" {

#if defined(__SANITIZE_ADDRESS__)
const char* __asan_default_options()
{
    return "halt_on_error=1:abort_on_error=0:handle_abort=1:detect_leaks=1:check_initialization_order=1";
}

const char* __ubsan_default_options()
{
    return "halt_on_error=1:print_stacktrace=1:report_error_type=1";
}

const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
#endif

#if defined(__SANITIZE_THREAD__)
const char* __tsan_default_options()
{
    return "halt_on_error=1:abort_on_error=0:handle_abort=1:second_deadlock_stack=1:"
           "suppressions=" NEREVO_THREAD_SUPPRESSIONS;
}
#endif
}
