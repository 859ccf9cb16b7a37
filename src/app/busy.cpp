/*
 * Counts the living scopes, so that nested ones keep the program busy until the last ends.
 */
#include "app/busy.h"

#include <QApplication>

namespace {

int g_BusyDepth = 0;

}  // namespace

bool IsBusy() {
    return g_BusyDepth > 0 || QApplication::activeModalWidget() != nullptr;
}

BusyScope::BusyScope() {
    ++g_BusyDepth;
}

BusyScope::~BusyScope() {
    --g_BusyDepth;
}
