#pragma once

class PavoPP1LTR;

namespace Pavo::Internal {

// The signals a host follows, emitted on the control from where each change
// happens: the navigation's page and zoom, the job's end, the print runs and
// the Close button. It lets a change through only when the value differs
// from the one last announced.
class HostSignals {
public:
    explicit HostSignals(PavoPP1LTR& control) : control_(control) {}

    void pageShown(int page);
    void zoomShown(int step);
    // A new job: its first page shown is a change, whatever the last job showed.
    void jobStarted() { lastPage_ = kNone; }
    void jobEnded(int pages);
    void printFinished(bool ok, int sheets);
    void previewClosed();

private:
    static constexpr int kNone = -1;
    PavoPP1LTR& control_;
    int lastPage_ = kNone;
    int lastZoom_ = kNone;
};

} // namespace Pavo::Internal
