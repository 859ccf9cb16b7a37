// Files of the source tree that tests read.
#pragma once

#include <QString>

QString SourcePath(const QString& relativePath);
