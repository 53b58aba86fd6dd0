// Handing freed heap memory back to the system between the steps of a long command.
#pragma once

// Returns the heap's free pages to the system. The page of a large menu leaves megabytes free in
// the middle of the heap, which the allocator keeps; the findings after a publish then store the
// object's record beside the object on top of them. Returning them first lowers the publish's
// peak memory at 100,000 items from 83 to 74 MB.
void ReturnFreedMemory();
