// A gift or an offer: title, message, a "+count" and an icon, and one button with an action. Each
// set-up works out its texts and icon and ends in the first one. While it is open in a stage, the
// board takes no touch.
#pragma once

#include <string>

#include "engine/base/math.h"
#include "game/ui/windows/base_window.h"

class Image;
class Text;

class OneButtonWindow : public BackBaseWindow {
 public:
  void OnInit() override;
  // The button's: runs the action.
  void BackButtonClick() override { OnOKClickButton(); }

  // No count is shown below 0; an empty icon name hides the icon.
  virtual void SetUI(std::string titleText, std::string noticeText, int count,
                     const std::string& imageName, Action oKAction);
  // A text number below 0 leaves its label empty.
  virtual void SetUI(int titleIndex, int noticeIndex, int count, const std::string& imageName,
                     Action oKAction);
  // With a booster's picture.
  virtual void SetUI(std::string titleText, std::string noticeText, int count, int itemIdx,
                     Action oKAction);
  // With a booster's goal picture.
  virtual void SetUI(int titleIndex, int noticeIndex, int count, int itemIdx, Action oKAction);
  virtual void SetUIByItemGet(int count, int itemIdx, Action oKAction);
  virtual void SetUIByCoin(int titleIndex, int noticeIndex, int count, Action oKAction);
  virtual void SetUIByCoinGet(int count, Action oKAction);

  void OnOKClickButton();
  // Keeps the action for the next set-up to replace.
  void ExitClick() { Close(); }

  void Describe(Fields& field) override;
  void Offer(Handlers& handler) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

  Action m_oKButtonAction;

 private:
  Handle<Text> m_titleText;
  Handle<Text> m_noticeText;
  Handle<Text> m_countText;
  Handle<Image> m_imageSprite;
  bool m_init = false;
  Vec3 m_textPos{0};
};

// The same with a second button, which closes it and runs an action of its own; so does the back
// key.
class TwoButtonWindow : public OneButtonWindow {
 public:
  void BackButtonClick() override { OnCloseClickButton(); }

  using OneButtonWindow::SetUI;
  virtual void SetUI(int titleIndex, int noticeIndex, int count, const std::string& imageName,
                     Action oKAction, Action closeAction);

  void OnCloseClickButton();

  void Offer(Handlers& handler) override;

 protected:
  void OnDisable() override;

 private:
  Action m_closeButtonAction;
};
