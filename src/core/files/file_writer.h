#pragma once

// The one routine that writes a whole file: every save, export and settings
// write goes through it. It writes what the user named the way a careful
// shell redirection would, and atomically wherever nobody could tell the
// difference:
//
// - A symbolic link is followed, through a chain too, to the file it finally
//   names; the link stays a link. A dangling link creates the file it names.
//   A link in a sticky folder that everybody may write (/tmp) is followed only
//   for its owner or the folder's, as the kernel's fs.protected_symlinks
//   rule has it. A name in /proc, or one that leads there (/dev/stdout,
//   /dev/fd/N, /proc/self/fd/N), stands for an open descriptor and is left to
//   the kernel: the file behind it, even a pipe or a deleted file, is written
//   in place.
// - Each step works on the folder of the file, opened once, and the name is
//   checked to still be the file first opened before it is replaced: renaming
//   a folder on the way, or putting a link in its place, cannot send the save
//   to another file.
// - An existing file that this process may not open for writing (as
//   open(O_WRONLY) decides, so root may write a read-only file) is refused
//   with the error that opening gives, and nothing changes.
// - A regular file with one link, whose owner, group and mode a new file in
//   its folder can take (set-user-ID and set-group-ID included), without
//   extended attributes, is replaced atomically: a temporary file in the same
//   folder, which only its owner may open, is written, flushed to disk, given
//   the old file's owner, group and mode (and no ACL, even under a default
//   ACL of the folder) and renamed over it. A new file is made the same way,
//   with mode 0666 less the umask.
// - Anything else is written in place: a device, a FIFO, a file with more
//   than one link, an owner or group this user cannot give away, a file with
//   extended attributes (ACLs, labels), a file in a folder that cannot be
//   written. The part of a regular file's old content that the write covers
//   is first copied to an unnamed file, beside it or in the temporary folder;
//   when the write fails it is put back from there, and the message tells
//   whether that worked.
// - The temporary file is unnamed (O_TMPFILE) until it is complete, so a crash
//   leaves nothing; where the file system has no unnamed files it gets a short
//   hidden name that fits beside a target name of any length.
// - SIGXFSZ is ignored, so a file-size limit is an ordinary write error.
//
// Errors are FileError with the name the caller gave, never a link's target or
// a temporary name: "Cannot create file NAME: Permission denied", "Cannot
// write file NAME: File too large", "Cannot write file NAME: No space left on
// device (the old content was restored)", "Cannot write file NAME: not enough
// memory".

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "file_util.h"

namespace vantrel {

// Makes `content` the whole content of the file `name` leads to, as above.
// Throws FileError; after a failure the file holds its old content unless the
// message says that it could not be restored.
void ReplaceFile(const std::string& name, std::string_view content);

// Test seam for failed saves. While a fault is set, every ReplaceFile writes
// the first `bytesWritten` bytes of its content and then fails as if the
// system had reported `error` (ENOSPC: the disk is full; EIO: a device fault
// half-way), cleaning up and throwing as on a real failure. Writing the old
// content back after a failed in-place write puts back `bytesRestored` bytes
// before failing the same way.
struct WriteFault {
  size_t bytesWritten = 0;
  int error = ENOSPC;
  size_t bytesRestored = SIZE_MAX;
};

// Sets the fault, or clears it with std::nullopt; returns the previous one.
std::optional<WriteFault> SetWriteFault(std::optional<WriteFault> fault);

}  // namespace vantrel
