#pragma once

#include "engine/scene/component.h"

namespace velmora::engine {

// Start is the left or the top. Stretch is for `align`, and Between for `justify`.
VELMORA_ENUM(Alignment, Start, Center, End, Stretch, Between);

// Places the active children of its object, except those that are anchored.
class LayoutGroup : public Component {
 public:
  void Bind(Binder& b) override;

  const Insets& Padding() const { return padding; }
  void SetPadding(Insets value) { Change(padding, value); }
  // Where the children sit along the group's direction; for a grid, within each row.
  void SetJustify(Alignment value) { Change(justify, value); }

  virtual float MeasureWidth() const = 0;
  virtual float MeasureHeight(float width) const = 0;
  virtual void Arrange(const Rect& area) const = 0;

 protected:
  explicit LayoutGroup(Alignment justify) : justify(justify) {}
  void OnEnabled() override { Object().InvalidateLayout(); }
  void OnDisabled() override { Object().InvalidateLayout(); }

  template <class T>
  void Change(T& setting, T value) {
    setting = value;
    Object().InvalidateLayout();
  }

  Insets padding;
  Alignment justify;
};

// What rows and columns share.
class Stack : public LayoutGroup {
 public:
  void Bind(Binder& b) override;

  void SetGap(float value) { Change(gap, value); }
  // Where each child sits across the group's direction.
  void SetAlign(Alignment value) { Change(align, value); }

  float MeasureWidth() const override;
  float MeasureHeight(float width) const override;
  void Arrange(const Rect& area) const override;

 protected:
  Stack(Axis direction, Alignment justify) : LayoutGroup(justify), direction(direction) {}

 private:
  using Objects = std::vector<SceneObject*>;

  float Gaps(size_t count) const;
  float Extent(Axis axis, const std::vector<float>& lengths) const;
  std::vector<float> Widths(const Objects& children, float room) const;
  void ShareOut(const Objects& children, float room, std::vector<float>& lengths) const;

  Axis direction;
  float gap = 0;
  Alignment align = Alignment::Center;
};

class Row : public Stack {
 public:
  Row() : Stack(Axis::X, Alignment::Center) {}
};

class Column : public Stack {
 public:
  Column() : Stack(Axis::Y, Alignment::Start) {}
};

// Rows of equal cells, filled from the top left.
class Grid : public LayoutGroup {
 public:
  Grid() : LayoutGroup(Alignment::Center) {}
  void Bind(Binder& b) override;

  Vector2 CellSize() const { return cell; }
  void SetCellSize(Vector2 value) { Change(cell, value); }
  void SetGap(Vector2 value) { Change(gap, value); }
  // 0 is as many as fit.
  void SetColumns(int value) { Change(columns, value); }

  float MeasureWidth() const override;
  float MeasureHeight(float width) const override;
  void Arrange(const Rect& area) const override;

 private:
  int ColumnsIn(float width) const;
  int Count() const;
  float Span(Axis axis, int cells) const;

  Vector2 cell{100, 100};
  Vector2 gap{0, 0};
  int32_t columns = 0;
};

}  // namespace velmora::engine
