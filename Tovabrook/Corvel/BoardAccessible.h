#pragma once

// The board's rows and cards each speak as one element: a row as a button with its strip button
// inside, selected while selected; a card as its title and count.
namespace BoardAccessible {

// Installs Qt's factory for them, once.
void install();

}  // namespace BoardAccessible
