#pragma once

#include "engine/render/drawable.h"
#include "engine/render/gradient.h"

namespace starpath {

enum class LineTextureMode { Stretch, Tile };

inline EnumNames NamesOf(LineTextureMode) {
  return {"Stretch", "Tile"};
}

// A band along points of the object's space, in world units: its width goes from `startWidth` at the first
// point to `endWidth` at the last, and its colour along `colorGradient` (times `color`). Its ends are round
// with `capVertices` corners on each half circle, or square with none. Its picture is stretched once along
// the whole band, or repeated every width of length. A band of one point, or of points that all coincide,
// shows nothing. The triangles are made again only when something changes.
class LineRenderer : public Drawable {
 public:
  static void Describe(Class<LineRenderer>& c);

  PicturePtr picture;  // White when none.
  float startWidth = 1;
  float endWidth = 1;
  Gradient colorGradient;
  int capVertices = 0;
  LineTextureMode textureMode = LineTextureMode::Stretch;

  const std::vector<Vec3>& Positions() const { return positions_; }
  int PositionCount() const { return static_cast<int>(positions_.size()); }
  void SetPosition(int index, Vec3 position);
  void SetPositions(std::vector<Vec3> positions);

  void Draw(Painter& painter) override;
  bool Contains(Vec2 local) const override;

 private:
  struct Made {
    std::vector<Vec3> positions;
    float startWidth = 0, endWidth = 0;
    Gradient colorGradient;
    int capVertices = 0;
    LineTextureMode textureMode{};
    float pictureAspect = 0;
    bool operator==(const Made&) const;
  };

  void Make(float pictureAspect);

  std::vector<Vec3> positions_;
  Made made_;
  std::vector<Painter::ColouredCorner> triangles_;
  Rect bounds_;
};

}  // namespace starpath
