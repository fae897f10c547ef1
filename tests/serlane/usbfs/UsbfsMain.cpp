// The usbfs tests need umockdev's preload library, which only a fresh process
// can have: without it the program starts itself again with the library
// preloaded, as umockdev's wrapper does. A sanitizer's runtime must come
// before every other library, so in a sanitizer build it is preloaded first.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

#if defined(__SANITIZE_ADDRESS__)
extern "C" void __asan_init();
void* const kSanitizerSymbol = reinterpret_cast<void*>(&__asan_init);
#elif defined(__SANITIZE_THREAD__)
extern "C" void __tsan_init();
void* const kSanitizerSymbol = reinterpret_cast<void*>(&__tsan_init);
#else
void* const kSanitizerSymbol = nullptr;
#endif

// The file of the sanitizer's runtime that this program was linked with, or nothing.
std::string sanitizerRuntime()
{
    Dl_info info{};
    if (kSanitizerSymbol == nullptr || dladdr(kSanitizerSymbol, &info) == 0 || info.dli_fname == nullptr)
        return {};
    return info.dli_fname;
}

} // namespace

int main(int argc, char** argv)
{
    const char* preload = std::getenv("LD_PRELOAD");
    if (preload == nullptr || std::strstr(preload, "libumockdev-preload") == nullptr) {
        std::string libraries = sanitizerRuntime();
        if (!libraries.empty())
            libraries += ':';
        libraries += "libumockdev-preload.so.0";
        if (preload != nullptr && *preload != '\0')
            libraries += std::string(":") + preload;
        setenv("LD_PRELOAD", libraries.c_str(), 1);
        execv("/proc/self/exe", argv);
        std::perror("usbfs tests");
        return 1;
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
