#pragma once
// An environment setting for one test's life: the old value comes back afterwards.
#include <cstdlib>
#include <string>

namespace xr::testing {

class ScopedSetting {
  public:
    ScopedSetting(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old, hadOld_ = true;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedSetting() {
        if (hadOld_)
            ::setenv(name_, old_.c_str(), 1);
        else
            ::unsetenv(name_);
    }
    ScopedSetting(const ScopedSetting&) = delete;
    ScopedSetting& operator=(const ScopedSetting&) = delete;

  private:
    const char* name_;
    std::string old_;
    bool hadOld_ = false;
};

} // namespace xr::testing
