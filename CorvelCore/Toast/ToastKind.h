#pragma once

// What a toast beside the strip tells the user.
enum class ToastKind { letGo, failure, hint, notice, stripOut, stripIn, broughtBack, stripHidden };

// The toast offers to take its step back.
bool undoable(ToastKind kind);
// Seconds the toast stays before it dismisses itself.
double duration(ToastKind kind);
