#pragma once

// The main form frmMain_LTR: eight sample reports to choose from, "Show as
// is" or "Center all pages", and the red "Show me" that runs the choice.
// Its choices stay as they are while it is hidden.

#include <QWidget>

#include <array>

class QRadioButton;
class QPushButton;

class MainForm : public QWidget {
    Q_OBJECT
public:
    MainForm();

    static constexpr int kSamples = 8;

    // The first selected sample, testing 0 to 7 in order.
    int chosenSample() const;
    bool centerAllPages() const;
    void choose(int sample, bool centerAllPages);

signals:
    void showMeClicked();
    void aboutClicked();
    // The person closed the form: the program ends.
    void closed();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void centerOnScreen();

    std::array<QRadioButton*, kSamples> optChoosePreview_{};
    std::array<QRadioButton*, 2> optCenterPages_{};
};
