// The imaging library's start: once for each process, under the program's own resource policy, which is installed
// with the program and so does not depend on a folder that can be written.
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

// What the library allows once it has started. Under the program's policy that is every picture up to kMaxImageSide.
// When that policy could not be applied a system's caps hold, and a picture beyond them must be refused as one that
// does not fit, not read and then called damaged.
struct MagickLimits {
    qint64 width = 0;   // texels
    qint64 height = 0;  // texels
    qint64 area = 0;    // texels of one picture held in memory
    qint64 memory = 0;  // bytes of the pixels of all the pictures held in memory at once
    // The program's policy file where it was looked for first, when none was found: a file missing from the
    // installation. Empty when the policy holds.
    QString missingPolicy;

    // Whether the library takes a picture of `size` that it holds at `bytesPerTexel`.
    bool Allow(QSize size, qint64 bytesPerTexel) const;
};

// The name of the policy file in each folder that holds one.
inline constexpr char kMagickPolicyFileName[] = "policy.xml";

// The folder where the program's policy is looked for: among the resources of the source tree for a program that runs
// in the build tree where it was built, and beside the installed program's data for any other. An installed program
// never depends on the tree that it was built from.
QStringList MagickPolicyFolders();

// The first call starts the library, with the policy file of the first of `policyFolders` that holds one put before
// the system's; the environment is then given back exactly as it was. Every call returns the limits in force.
const MagickLimits& StartMagick(const QStringList& policyFolders = MagickPolicyFolders());
