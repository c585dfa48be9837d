#pragma once

// Every GDI+ wrapper family at once.

#include "gdiplus/BrushesAndPens.h"
#include "gdiplus/ColourMatrix.h"
#include "gdiplus/Graphics.h"
#include "gdiplus/Images.h"
#include "gdiplus/Paths.h"
#include "gdiplus/RegionsAndMatrices.h"
#include "gdiplus/Text.h"
#include "gdiplus/WrapperBase.h"
