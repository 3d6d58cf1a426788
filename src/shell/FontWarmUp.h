#pragma once

#include <thread>

// Reads the system's font configuration on another thread while the application
// starts up, so that the first text drawn finds it loaded instead of waiting for
// it. Where the font library is not the one in use, it does nothing.
class FontWarmUp {
  public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp &) = delete;
    FontWarmUp &operator=(const FontWarmUp &) = delete;

  private:
    std::thread m_thread;
};
