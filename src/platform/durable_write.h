// The steps by which files are replaced safely. Each has reached the disk when it returns true, and leaves the reason
// in errno when it returns false. Paths are in the system's encoding.
#pragma once

#include <sys/types.h>

#include <functional>

#include <QByteArray>

#include "platform/bytes.h"

inline constexpr mode_t kAnyAccess = 0777;

// Creates the file `path` that is to take the place of `target`, with its permissions. What would stop the renaming,
// and a file that the user has protected, are found out now, while the save can still be given up.
[[nodiscard]] bool WriteReplacement(const QByteArray& path, const QByteArray& target, QByteArrayView contents);

// Hands the file to `write`, piece by piece, as `produce` makes it. `produce` must fail only when `write` does, and may
// throw std::bad_alloc, which fails with ENOMEM.
using ProduceFile = std::function<bool(const ByteSink& write)>;
[[nodiscard]] bool WriteReplacement(const QByteArray& path, const QByteArray& target, const ProduceFile& produce);

// Makes the names in a folder last.
[[nodiscard]] bool FlushFolder(const QByteArray& path);
