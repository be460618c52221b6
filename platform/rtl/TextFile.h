#pragma once
// Text files as lists of lines, and the run time's file errors.
#include <string>
#include <vector>

#include "platform/rtl/SysUtils.h"

namespace rtl {

class EFileStreamError : public Exception {
public:
    using Exception::Exception;
};

// "Cannot create file "name". reason"
class EFCreateError : public EFileStreamError {
public:
    using EFileStreamError::EFileStreamError;
};

// "Cannot open file "name". reason"
class EFOpenError : public EFileStreamError {
public:
    using EFileStreamError::EFileStreamError;
};

// A file with more bytes than its reader takes; nothing of it was kept.
class EFTooLargeError : public EFileStreamError {
public:
    using EFileStreamError::EFileStreamError;
};

bool FileExists(const std::string& fileName);

// The file's lines, decoded as DecodeText says; a line ends at CR, LF or
// CR LF, and a break at the very end opens no further line. EFOpenError
// when the file cannot be read; EFTooLargeError as soon as more than
// maxBytes have been read (a device or pipe without end included).
std::vector<std::string> LoadLinesFromFile(const std::string& fileName,
                                           std::size_t maxBytes = std::string::npos);

// The lines in Windows-1252 without a byte-order mark, each one followed by
// CR LF. The bytes go to a new file beside the target, which then takes the
// target's name, so a failed write leaves the old file whole (or none).
// EFCreateError when the file cannot be written.
void SaveLinesToFile(const std::vector<std::string>& lines, const std::string& fileName);

} // namespace rtl
