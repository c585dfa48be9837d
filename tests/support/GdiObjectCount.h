#pragma once

namespace vendaxo::test {

// The number of GDI objects this process holds right now. Under Wine, where
// GetGuiResources always answers 0, it counts the used entries of the process's
// GDI handle table; elsewhere it asks GetGuiResources. Stock objects are counted
// too, so compare two readings rather than reading one against zero.
int LiveGdiObjectCount();

}  // namespace vendaxo::test
