#include "platform/runtime_error.h"

#include <cerrno>

namespace plat {

RuntimeError::RuntimeError(int number, std::string detail)
    : number_(number), detail_(std::move(detail)),
      message_("run-time error " + std::to_string(number) +
               (detail_.empty() ? "" : ": " + detail_)) {}

void raise(int number, std::string detail) {
    throw RuntimeError(number, std::move(detail));
}

int errorNumberFromErrno(int e, bool forDirectory) {
    switch (e) {
    case ENOENT: return forDirectory ? err::PathNotFound : err::FileNotFound;
    case ENOTDIR: return err::PathNotFound;
    case EACCES:
    case EPERM:
    case EROFS: return err::PermissionDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return err::DiskFull; // the file-size limit, too

    case EMFILE:
    case ENFILE: return err::TooManyFiles;
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ: return err::BadFileName;
    case EISDIR:
    case EBUSY:
    case EEXIST:
    case ELOOP: return err::PathFileAccessError;
    case ENXIO:
    case ENODEV: return err::DeviceUnavailable;
    case EIO: return err::DeviceIoError;
    case ENOMEM: return err::OutOfMemory;
    default: return err::PathFileAccessError;
    }
}

namespace {
int currentErrorNumber = 0;
}
void setCurrentError(int number) {
    currentErrorNumber = number;
}
int currentError() {
    return currentErrorNumber;
}

} // namespace plat
