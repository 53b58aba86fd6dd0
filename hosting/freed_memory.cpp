/*
 * Asks glibc to release free heap memory, keeping no extra padding.
 */
#include "hosting/freed_memory.h"

#include <malloc.h>

void ReturnFreedMemory() { malloc_trim(0); }
