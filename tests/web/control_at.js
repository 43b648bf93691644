// The model control under a point of the viewport, "" for none.
const [x, y] = arguments;
const controls = window.orvandel.snapshot().controls;
for (let el = document.elementFromPoint(x, y); el; el = el.parentElement)
  if (el.id && el.id in controls)
    return el.id;
return "";
