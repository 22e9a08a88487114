#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zk::files {

// The steps of a save, in their order.
enum class SaveStep { Create, Write, SyncFile, Rename, SyncFolder };

// For tests: asked before each step, it returns 0 to let the step run or an errno value to
// make it fail with that, as a full disk or a failing device would. Write is asked when
// half of the bytes are written, so that its failure leaves half a file. It may also
// throw, as a kill would end the save at that point.
using SaveFault = std::function<int(SaveStep step)>;

// Replaces the file at `path` by `bytes` so that it never holds anything but its old
// content or all of the new, also after a power loss: the bytes go to a temporary file in
// the same folder, which is flushed to the disk, renamed over the old file, and the folder
// flushed after it. When `path` is a link, the file at the end of its links is replaced,
// in its own folder, and the link stays; a link to a name that does not exist yet creates
// the file there. The new file keeps the old one's permissions. The temporary file has one
// name per target, so that a save killed half-way leaves one at the most, which the next
// save replaces; the piles of temporaries that earlier builds left are cleared.
//
// On an error the temporary file is removed, the old file is left as it was, and the
// result says what went wrong; on success it is empty. A folder that cannot be flushed
// after the rename is said on standard error alone: the new file is in place by then.
std::optional<std::string> WriteFileSafely(const std::string& path, std::string_view bytes,
                                           const SaveFault& fault = {});

}  // namespace zk::files
