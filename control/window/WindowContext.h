#pragma once

#include <QString>

namespace Pavo::Internal {

class ColourPicker;
class JobFiles;
class MessageService;
class ScreenService;
struct JobState;
struct PageGeometry;
struct ViewState;

namespace window {

class PageSource;

// The control's parts the preview window works on; all borrowed from the
// control, which outlives its window.
struct WindowContext {
    const ScreenService& screen;
    MessageService& messages;
    ColourPicker& colours;
    JobFiles& files;
    JobState& job;
    PageGeometry& geometry;
    // Read only: the navigation controller writes it.
    const ViewState& view;
    PageSource& page;
    // The notice above the progress bar while every page is centred, as
    // fxNameWaitForCenter last set it.
    const QString& centeringNotice;
};

} // namespace window
} // namespace Pavo::Internal
