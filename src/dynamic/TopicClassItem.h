// One button of the topic browser's class bar, underlined while its class is shown.
#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class TopicClassItem;
}

class TopicClassItem : public QWidget
{
    Q_OBJECT

public:
    explicit TopicClassItem(QWidget* parent = nullptr);
    ~TopicClassItem() override;

    void setItemData(const QString& classId, const QString& name);
    QString classId() const { return m_id; }
    void setChecked(bool checked);
    void updateSkin();

signals:
    void signal_clicked(const QString& strId);

private slots:
    void slot_clicked();

private:
    std::unique_ptr<Ui::TopicClassItem> m_ui;
    QString m_id;
};
