// Whether the heap is the address sanitiser's, which ends the program when the system refuses it memory instead of
// returning none.
#pragma once

bool HeapIsTheSanitizers();
