// The speech bubble that asks whether a comment is to be deleted, with its arrow pointing at the control.
#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class DeleteComment;
}

class DeleteComment : public QDialog
{
    Q_OBJECT

public:
    /// Where the arrow is drawn: on the top or the bottom edge, near its right or its left end.
    enum ArrowPosition { TopRight = 0, BottomRight = 1, TopLeft = 2, BottomLeft = 3 };

    static DeleteComment* instance();
    ~DeleteComment() override;

    void setArrowPosition(int position);
    int arrowPosition() const { return m_arrowPosition; }
    /// Follows the current skin.
    void applyButtonStyle();

    /// Whether the last showing ended with the OK button. Every showing starts unconfirmed.
    bool confirmed = false;

public slots:
    void slot_clickedAccptBtn();
    void slot_cancel();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    explicit DeleteComment(QWidget* parent = nullptr);

    std::unique_ptr<Ui::DeleteComment> m_ui;
    int m_arrowPosition = TopRight;
};
