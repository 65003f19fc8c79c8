#pragma once

// What a toast beside the strip tells the user.
class ToastKind {
 public:
  enum Case { letGo, failure, hint, notice, stripOut, stripIn, broughtBack, stripHidden };

  constexpr ToastKind(Case value) : value_(value) {}
  constexpr operator Case() const { return value_; }

  // The toast offers to take its step back.
  bool undoable() const;
  // Seconds the toast stays before it dismisses itself.
  double duration() const { return value_ == hint ? 3 : 8; }

 private:
  Case value_;
};
