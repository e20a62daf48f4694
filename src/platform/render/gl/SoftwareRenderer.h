#pragma once

namespace platform::gl {

/// Whether the processor does the graphics card's work in the current context.
bool IsSoftwareRenderer();

/// A software renderer allocates and frees tens of megabytes for each picture. Unless the heap holds on to them, the
/// system must hand out and clear every page anew, which can take longer than the drawing.
void KeepFreedMemory();

}
