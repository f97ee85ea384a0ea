#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace starpath {

// Calls its handlers when the back key, escape, is pressed.
class EscapeEvent : public Component {
 public:
  static void Describe(Class<EscapeEvent>& c);

  Signal<> escapeEvent;

 private:
  void OnFrame() override;
};

// Makes, when it is created, each of its templates that no object of the scene is named after yet.
class SingletonManager : public Component {
 public:
  static void Describe(Class<SingletonManager>& c);

  std::vector<TemplatePtr> values;

 private:
  void OnCreate() override;
};

// Keeps the first of its kind, which the scene's sounds share; a later one removes its object.
class AudioSources : public Component {
 public:
  static void Describe(Class<AudioSources>&) {}

  static inline Ref<AudioSources> audioSourcesInstance;

 private:
  void OnCreate() override;
  void OnDestroy() override;
};

// Turns its canvas into one that is part of the world, keeping the rectangle that the canvas had.
class WorldSpaceRender : public Component {
 public:
  static void Describe(Class<WorldSpaceRender>&) {}

 private:
  void OnStart() override;
};

}  // namespace starpath
