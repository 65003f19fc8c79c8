#pragma once

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <xcb/xcb.h>

#include <QImage>
#include <QRect>

// The X11 tests' view of the screen from outside the app: what the server shows, read as a
// person sees it, and plain windows of one colour to show it over.
namespace ScreenPixels {

// What the server shows over `area` of the root window; a null image when it cannot tell.
inline QImage shot(xcb_connection_t* connection, xcb_window_t root, const QRect& area) {
  xcb_get_image_reply_t* reply = xcb_get_image_reply(
      connection,
      xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root,
                    static_cast<std::int16_t>(area.x()), static_cast<std::int16_t>(area.y()),
                    static_cast<std::uint16_t>(area.width()),
                    static_cast<std::uint16_t>(area.height()), ~0u),
      nullptr);
  if (!reply) return {};
  QImage image(area.size(), QImage::Format_RGB32);
  const int length = xcb_get_image_data_length(reply);
  if (reply->depth == 24 && length == area.width() * area.height() * 4)
    std::memcpy(image.bits(), xcb_get_image_data(reply), static_cast<std::size_t>(length));
  else
    image = QImage();
  std::free(reply);
  return image;
}

// A window of the colour over `area`, mapped below every other window.
inline xcb_window_t plainWindow(xcb_connection_t* connection, xcb_window_t root, const QRect& area,
                                std::uint32_t rgb) {
  const xcb_window_t window = xcb_generate_id(connection);
  xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, root,
                    static_cast<std::int16_t>(area.x()), static_cast<std::int16_t>(area.y()),
                    static_cast<std::uint16_t>(area.width()),
                    static_cast<std::uint16_t>(area.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                    XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXEL, &rgb);
  xcb_map_window(connection, window);
  const std::uint32_t below = XCB_STACK_MODE_BELOW;
  xcb_configure_window(connection, window, XCB_CONFIG_WINDOW_STACK_MODE, &below);
  std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
  return window;
}

// The pixels darker than the dessert look's darkest colour, its ink (0x3D2B33), by more than
// rounding: only a blend with black makes them.
inline int darkerThanInk(const QImage& shot) {
  int count = 0;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) {
      const QRgb pixel = shot.pixel(x, y);
      count += qRed(pixel) < 0x3A && qGreen(pixel) < 0x28 && qBlue(pixel) < 0x30;
    }
  return count;
}

}  // namespace ScreenPixels
