#pragma once

namespace platform {

/// Has the heap grow in huge pages and hold on to what is freed. Call it first thing.
///
/// A software renderer allocates and frees tens of megabytes for each picture, and a load touches as much again. Left
/// to its defaults, the heap has the system hand out and clear every small page anew, which can outlast the work
/// itself.
void PrepareHeap();

}
