#include "FontWarmUp.h"

#include <dlfcn.h>

FontWarmUp::FontWarmUp()
{
    // Looked up in what Qt has already loaded: no link of our own to the library.
    // Its loading is thread-safe; should Qt ask for it before we are done, one of
    // the two loaded configurations is dropped and both callers see the other.
    using Init = int (*)();
    if (auto init = reinterpret_cast<Init>(dlsym(RTLD_DEFAULT, "FcInit")))
        m_thread = std::thread(init);
}

FontWarmUp::~FontWarmUp()
{
    if (m_thread.joinable())
        m_thread.join();
}
