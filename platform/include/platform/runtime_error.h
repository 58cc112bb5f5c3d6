#pragma once
// Run-time errors carry the numbers the old language run time used, so the error
// recovery can classify them (disk full, file not found, ...).
#include <exception>
#include <string>

namespace plat {

namespace err {
inline constexpr int IllegalFunctionCall = 5;
inline constexpr int Overflow = 6;
inline constexpr int OutOfMemory = 7;
inline constexpr int SubscriptOutOfRange = 9;
inline constexpr int DivisionByZero = 11;
inline constexpr int TypeMismatch = 13;
inline constexpr int DeviceTimeout = 24;
inline constexpr int DeviceFault = 25;
inline constexpr int OutOfPaper = 27;
inline constexpr int BadFileMode = 54;
inline constexpr int FileAlreadyOpen = 55;
inline constexpr int DeviceIoError = 57;
inline constexpr int FileNotFound = 53;
inline constexpr int InputPastEnd = 62;
inline constexpr int DiskFull = 61;
inline constexpr int BadFileName = 64;
inline constexpr int TooManyFiles = 67;
inline constexpr int DeviceUnavailable = 68;
inline constexpr int PermissionDenied = 70;
inline constexpr int DiskNotReady = 71;
inline constexpr int PathFileAccessError = 75;
inline constexpr int PathNotFound = 76;
} // namespace err

class RuntimeError : public std::exception {
  public:
    explicit RuntimeError(int number, std::string detail = {});
    int number() const noexcept { return number_; }
    const std::string& detail() const noexcept { return detail_; }
    const char* what() const noexcept override { return message_.c_str(); }

  private:
    int number_;
    std::string detail_;
    std::string message_;
};

[[noreturn]] void raise(int number, std::string detail = {});

// Maps an errno value from a file operation to the run-time error number.
// `forDirectory` tells that the failing name was a folder part (ENOENT -> 76).
int errorNumberFromErrno(int errnoValue, bool forDirectory = false);

} // namespace plat

namespace plat {
// ERR: the number of the error being handled, set by the trap that caught it.
void setCurrentError(int number);
int currentError();
} // namespace plat
