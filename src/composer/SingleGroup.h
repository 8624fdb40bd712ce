// One row of the friend picker's group list, with a check box that chooses the whole group.
#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class SingleGroup;
}

class SingleGroup : public QWidget
{
    Q_OBJECT

public:
    SingleGroup(QWidget* parent, const QString& groupName);
    ~SingleGroup() override;

    QString getGroupName() const;
    void setGroupName(const QString& groupName);
    bool isChecked() const;
    /// Sets the tick without telling anybody.
    void setChecked(bool checked);
    /// Takes the look of the check box from the current skin.
    void initStyle();

signals:
    void signal_selectAllByGroup(const QString& groupName, bool select);

private slots:
    void slot_checkBtnClicked();

private:
    std::unique_ptr<Ui::SingleGroup> m_ui;
};
