/*
 * Resolves paths against the source directory that the build compiles in.
 */
#include "support/project_files.h"

QString SourcePath(const QString& relativePath) {
    return VELMARIS_SOURCE_DIR "/" + relativePath;
}
