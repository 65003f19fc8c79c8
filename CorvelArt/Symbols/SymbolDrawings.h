/*
 * Declares the builders that the name table in Symbols.cpp points at. They take no arguments and
 * return a finished path by value, so one function pointer type fits them all and the caller owns
 * what it gets. Scaling, placing and colouring are left to the code that paints the path.
 */
#pragma once

#include <QPainterPath>

// One builder per symbol, each in its own file under Drawings/, in the design square of
// `Symbols::designSize`. Listed by name in Symbols.cpp.
namespace SymbolDrawings {

// A changed signature here, even an added default argument, no longer matches the pointer type
// that the table's lookup returns.
QPainterPath questionmarkCircle();
QPainterPath terminalFill();
QPainterPath squareStack3dUpFill();
QPainterPath macwindow();
QPainterPath chevronLeftForwardslashChevronRight();
QPainterPath macwindowOnRectangle();
QPainterPath antennaRadiowavesLeftAndRight();
QPainterPath checkmarkSquareFill();
QPainterPath square();
QPainterPath sparkles();
QPainterPath person2();
QPainterPath chevronDown();
QPainterPath chevronUp();
QPainterPath eyeSlash();
QPainterPath moonZzzFill();
QPainterPath handWaveFill();
QPainterPath arrowUturnBackward();
QPainterPath exclamationmarkBubbleFill();
QPainterPath exclamationmarkTriangle();
QPainterPath exclamationmarkTriangleFill();
QPainterPath hourglass();
QPainterPath infoCircleFill();
QPainterPath infoCircle();
// The two badge builders share one frame and badge and differ only in the sign they pass in.
QPainterPath rectangleBadgeMinus();
QPainterPath rectangleBadgePlus();
QPainterPath houseFill();
QPainterPath eyeSlashFill();
QPainterPath xmark();
QPainterPath clockArrowCirclepath();
QPainterPath photo();
QPainterPath eye();
QPainterPath bell();
QPainterPath link();
QPainterPath timer();
QPainterPath arrowDownCircle();
QPainterPath folderFill();
QPainterPath handRaisedFill();
QPainterPath arrowRightCircleFill();
QPainterPath sunMaxFill();
QPainterPath playCircle();
QPainterPath stopCircle();
QPainterPath pencil();
QPainterPath minusCircle();
QPainterPath plusCircle();
QPainterPath gearshape();
QPainterPath power();
// Unlike plusCircle, the plus is a hole here, so whatever lies behind the symbol shows through it.
QPainterPath plusCircleFill();
QPainterPath checkmarkCircleFill();
QPainterPath checkmarkSealFill();
QPainterPath wifi();
QPainterPath battery75Percent();
QPainterPath magnifyingglass();
QPainterPath switch2();
QPainterPath globe();
QPainterPath envelopeFill();
QPainterPath bubbleLeftFill();
QPainterPath noteText();
QPainterPath trashFill();
QPainterPath line3HorizontalDecreaseCircle();

}  // namespace SymbolDrawings
