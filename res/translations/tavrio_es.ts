<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About author</source>
        <translation>Acerca del autor</translation>
    </message>
    <message>
        <source>Tavrio. The Tavrio authors &lt;tavrio@example.org&gt;</source>
        <translation>Tavrio. Los autores de Tavrio &lt;tavrio@example.org&gt;</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>ClipboardImage</name>
    <message>
        <source>The image on the clipboard is %1 x %2 pixels, too large to paste.</source>
        <translation>La imagen del portapapeles mide %1 x %2 píxeles, demasiado grande para pegarla.</translation>
    </message>
    <message>
        <source>The image on the clipboard could not be read.</source>
        <translation>No se pudo leer la imagen del portapapeles.</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Voltear</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotar</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invertir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir…</translation>
    </message>
    <message>
        <source>Open an existing image</source>
        <translation>Abrir una imagen existente</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>&amp;Recent Files</source>
        <translation>Archivos &amp;recientes</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Vaciar la lista</translation>
    </message>
    <message>
        <source>Forget the pictures opened last</source>
        <translation>Olvidar las últimas imágenes abiertas</translation>
    </message>
    <message>
        <source>&amp;Save bitmap</source>
        <translation>&amp;Guardar como…</translation>
    </message>
    <message>
        <source>Stores the bitmap</source>
        <translation>Guarda el mapa de bits</translation>
    </message>
    <message>
        <source>Save bitmap</source>
        <translation>Guardar mapa de bits</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>Print the picture</source>
        <translation>Imprimir la imagen</translation>
    </message>
    <message>
        <source>&amp;Next File</source>
        <translation>Archivo &amp;siguiente</translation>
    </message>
    <message>
        <source>Open the next BMP file of the picture&apos;s folder</source>
        <translation>Abrir el siguiente archivo BMP de la carpeta de la imagen</translation>
    </message>
    <message>
        <source>&amp;Previous File</source>
        <translation>Archivo an&amp;terior</translation>
    </message>
    <message>
        <source>Open the previous BMP file of the picture&apos;s folder</source>
        <translation>Abrir el archivo BMP anterior de la carpeta de la imagen</translation>
    </message>
    <message>
        <source>Move to &amp;Trash</source>
        <translation>Mover a la pape&amp;lera</translation>
    </message>
    <message>
        <source>Move the picture&apos;s file to the desktop&apos;s trash</source>
        <translation>Mover el archivo de la imagen a la papelera del escritorio</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Quit the application</source>
        <translation>Salir de la aplicación</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Undo the last edit</source>
        <translation>Deshacer la última edición</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Redo the edit undone last</source>
        <translation>Rehacer la última edición deshecha</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Put the picture, with its edits, on the clipboard</source>
        <translation>Poner la imagen, con sus ediciones, en el portapapeles</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Show the clipboard&apos;s picture as a new one</source>
        <translation>Mostrar la imagen del portapapeles como una nueva</translation>
    </message>
    <message>
        <source>&amp;X</source>
        <translation>&amp;X</translation>
    </message>
    <message>
        <source>Flips image horizontally</source>
        <translation>Voltea la imagen horizontalmente</translation>
    </message>
    <message>
        <source>Flip X</source>
        <translation>Voltear horizontalmente</translation>
    </message>
    <message>
        <source>&amp;Y</source>
        <translation>&amp;Y</translation>
    </message>
    <message>
        <source>Flips image vertically</source>
        <translation>Voltea la imagen verticalmente</translation>
    </message>
    <message>
        <source>Flip Y</source>
        <translation>Voltear verticalmente</translation>
    </message>
    <message>
        <source>&amp;Clockwise</source>
        <translation>En sentido &amp;horario</translation>
    </message>
    <message>
        <source>Rotates image a quarter turn clockwise</source>
        <translation>Rota la imagen un cuarto de vuelta en sentido horario</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>Rotar en sentido horario</translation>
    </message>
    <message>
        <source>C&amp;ounter-clockwise</source>
        <translation>En sentido &amp;antihorario</translation>
    </message>
    <message>
        <source>Rotates image a quarter turn counter-clockwise</source>
        <translation>Rota la imagen un cuarto de vuelta en sentido antihorario</translation>
    </message>
    <message>
        <source>Rotate Counter-clockwise</source>
        <translation>Rotar en sentido antihorario</translation>
    </message>
    <message>
        <source>&amp;Red</source>
        <translation>&amp;Rojo</translation>
    </message>
    <message>
        <source>Invert red channel in the image</source>
        <translation>Invertir el canal rojo de la imagen</translation>
    </message>
    <message>
        <source>Invert Red</source>
        <translation>Invertir el rojo</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>&amp;Verde</translation>
    </message>
    <message>
        <source>Invert green channel in the image</source>
        <translation>Invertir el canal verde de la imagen</translation>
    </message>
    <message>
        <source>Invert Green</source>
        <translation>Invertir el verde</translation>
    </message>
    <message>
        <source>&amp;Blue</source>
        <translation>&amp;Azul</translation>
    </message>
    <message>
        <source>Invert blue channel in the image</source>
        <translation>Invertir el canal azul de la imagen</translation>
    </message>
    <message>
        <source>Invert Blue</source>
        <translation>Invertir el azul</translation>
    </message>
    <message>
        <source>Split...</source>
        <translation>Dividir…</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>Mostrar u ocultar la barra de herramientas</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>Barra de estado</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Mostrar u ocultar la barra de estado</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Show the image larger</source>
        <translation>Mostrar la imagen más grande</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Reducir</translation>
    </message>
    <message>
        <source>Show the image smaller</source>
        <translation>Mostrar la imagen más pequeña</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Reducir</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Tamaño real</translation>
    </message>
    <message>
        <source>Show the image at its natural size, one screen pixel per image pixel</source>
        <translation>Mostrar la imagen a su tamaño natural, un píxel de pantalla por cada píxel de la imagen</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>Ajustar a la &amp;ventana</translation>
    </message>
    <message>
        <source>Show the whole image in the window, never above its natural size</source>
        <translation>Mostrar la imagen entera en la ventana, nunca por encima de su tamaño natural</translation>
    </message>
    <message>
        <source>F&amp;ull Screen</source>
        <translation>Pa&amp;ntalla completa</translation>
    </message>
    <message>
        <source>Show the picture alone on the whole screen</source>
        <translation>Mostrar la imagen sola en toda la pantalla</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Atajos del teclado</translation>
    </message>
    <message>
        <source>List every command with its keys</source>
        <translation>Listar todas las órdenes con sus teclas</translation>
    </message>
    <message>
        <source>About Tavrio...</source>
        <translation>Acerca de Tavrio…</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>Mostrar la información del programa, el número de versión y el copyright</translation>
    </message>
    <message>
        <source>Scroll to the top</source>
        <translation>Desplazarse al principio</translation>
    </message>
    <message>
        <source>Scroll to the bottom</source>
        <translation>Desplazarse al final</translation>
    </message>
    <message>
        <source>Scroll to the top left corner</source>
        <translation>Desplazarse a la esquina superior izquierda</translation>
    </message>
    <message>
        <source>Scroll to the bottom right corner</source>
        <translation>Desplazarse a la esquina inferior derecha</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>Salir de la pantalla completa</translation>
    </message>
    <message>
        <source>Split the picture into tiles written to a folder</source>
        <translation>Dividir la imagen en teselas que se escriben en una carpeta</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>Propi&amp;edades</translation>
    </message>
    <message>
        <source>Show or hide what the picture&apos;s file holds: its header, its palette</source>
        <translation>Muestra u oculta lo que contiene el archivo de la imagen: su cabecera, su paleta</translation>
    </message>
    <message>
        <source>Slideshow Inter&amp;val</source>
        <translation>&amp;Intervalo de la presentación</translation>
    </message>
    <message>
        <source>&amp;Thumbnails</source>
        <translation>&amp;Miniaturas</translation>
    </message>
    <message>
        <source>Show or hide the strip of the folder&apos;s pictures</source>
        <translation>Mostrar u ocultar la tira con las imágenes de la carpeta</translation>
    </message>
    <message>
        <source>&amp;Slideshow</source>
        <translation>Presentaci&amp;ón</translation>
    </message>
    <message>
        <source>Show the folder&apos;s pictures one after another on the whole screen</source>
        <translation>Mostrar las imágenes de la carpeta una tras otra en toda la pantalla</translation>
    </message>
    <message>
        <source>&amp;2 Seconds</source>
        <translation>&amp;2 segundos</translation>
    </message>
    <message>
        <source>Show each picture of the slideshow for 2 seconds</source>
        <translation>Mostrar cada imagen de la presentación durante 2 segundos</translation>
    </message>
    <message>
        <source>&amp;5 Seconds</source>
        <translation>&amp;5 segundos</translation>
    </message>
    <message>
        <source>Show each picture of the slideshow for 5 seconds</source>
        <translation>Mostrar cada imagen de la presentación durante 5 segundos</translation>
    </message>
    <message>
        <source>1&amp;0 Seconds</source>
        <translation>1&amp;0 segundos</translation>
    </message>
    <message>
        <source>Show each picture of the slideshow for 10 seconds</source>
        <translation>Mostrar cada imagen de la presentación durante 10 segundos</translation>
    </message>
    <message>
        <source>&amp;30 Seconds</source>
        <translation>&amp;30 segundos</translation>
    </message>
    <message>
        <source>Show each picture of the slideshow for 30 seconds</source>
        <translation>Mostrar cada imagen de la presentación durante 30 segundos</translation>
    </message>
    <message>
        <source>Show in &amp;Folder</source>
        <translation>&amp;Mostrar en la carpeta</translation>
    </message>
    <message>
        <source>Open the picture&apos;s folder in the file manager, the file selected</source>
        <translation>Abrir la carpeta de la imagen en el gestor de archivos, con el archivo seleccionado</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>Desplazarse a la izquierda</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Desplazarse a la derecha</translation>
    </message>
    <message>
        <source>Scroll a page left</source>
        <translation>Desplazarse una página a la izquierda</translation>
    </message>
    <message>
        <source>Scroll a page right</source>
        <translation>Desplazarse una página a la derecha</translation>
    </message>
</context>
<context>
    <name>CommandLineHelp</name>
    <message>
        <source>usage: tavrio [FILE...]
       tavrio -- FILE...
       tavrio --help | --version

Looks at a Windows BMP file and applies whole-image edits: flip left-right or top-bottom,
invert the red, green or blue channel, save as a 32-bpp BMP, split into N x N tiles.

  FILE       the BMP file to open; the window opens without one, or with a message
             when the file is not one it opens; of several, the first opens, and Next
             and Previous File walk them in the order given
  --help, -h prints this and ends
  --version  prints the version and ends

Keys: Ctrl+C and Ctrl+V copy and paste the picture, F11 shows it full screen
(Escape goes back), Ctrl+S saves BMP or, for a name ending in .png, PNG.
Delete moves the picture&apos;s file to the trash, after asking; Space and Backspace go
to the next and previous file, Ctrl+P prints. Help, Keyboard Shortcuts lists every
key.

Qt&apos;s own options (-platform, -display, -style, ...) are taken too; any other option is
a usage error (exit status 2).
Settings: $XDG_CONFIG_HOME/tavrio/tavrio.conf (~/.config when XDG_CONFIG_HOME is not
set); the first start copies those of Local AppWizard-Generated Applications/Tavrio.ini.
</source>
        <translation>uso: tavrio [ARCHIVO…]
     tavrio -- ARCHIVO…
     tavrio --help | --version

Muestra un archivo BMP de Windows y aplica ediciones a la imagen entera: voltear de
izquierda a derecha o de arriba abajo, invertir el canal rojo, verde o azul, guardar como
BMP de 32 bpp, dividir en N × N teselas.

  ARCHIVO    el archivo BMP que abrir; sin él la ventana se abre vacía, o con un mensaje
             si el archivo no es de los que abre; de varios se abre el primero, y
             «Archivo siguiente» y «Archivo anterior» los recorren en el orden dado
  --help, -h muestra esta ayuda y termina
  --version  muestra la versión y termina

Teclas: Ctrl+C y Ctrl+V copian y pegan la imagen, F11 la muestra a pantalla completa
(Esc vuelve), Ctrl+S guarda BMP o, para un nombre terminado en .png, PNG.
Supr mueve el archivo de la imagen a la papelera, tras preguntar; Espacio y Retroceso
van al archivo siguiente y al anterior, Ctrl+P imprime. «Ayuda, Atajos del teclado»
lista todas las teclas.

También se aceptan las opciones propias de Qt (-platform, -display, -style, …); cualquier
otra opción es un error de uso (estado de salida 2).
Configuración: $XDG_CONFIG_HOME/tavrio/tavrio.conf (~/.config si XDG_CONFIG_HOME no está
definida); el primer inicio copia la de Local AppWizard-Generated Applications/Tavrio.ini.
</translation>
    </message>
    <message>
        <source>tavrio: unknown option %1
Try &apos;tavrio --help&apos; for more information.
</source>
        <translation>tavrio: opción desconocida %1
Pruebe «tavrio --help» para más información.
</translation>
    </message>
</context>
<context>
    <name>FileManager</name>
    <message>
        <source>The folder of %1 could not be opened.</source>
        <translation>No se pudo abrir la carpeta de %1.</translation>
    </message>
</context>
<context>
    <name>GuardedApplication</name>
    <message>
        <source>The last action could not be completed:
%1</source>
        <translation>No se pudo completar la última acción:
%1</translation>
    </message>
    <message>
        <source>there is not enough memory.</source>
        <translation>no hay memoria suficiente.</translation>
    </message>
    <message>
        <source>an unknown error occurred.</source>
        <translation>se produjo un error desconocido.</translation>
    </message>
</context>
<context>
    <name>ImageDocument</name>
    <message>
        <source>Flip X</source>
        <translation>Voltear horizontalmente</translation>
    </message>
    <message>
        <source>Flip Y</source>
        <translation>Voltear verticalmente</translation>
    </message>
    <message>
        <source>Invert Red</source>
        <translation>Invertir el rojo</translation>
    </message>
    <message>
        <source>Invert Green</source>
        <translation>Invertir el verde</translation>
    </message>
    <message>
        <source>Invert Blue</source>
        <translation>Invertir el azul</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>Rotar en sentido horario</translation>
    </message>
    <message>
        <source>Rotate Counter-clockwise</source>
        <translation>Rotar en sentido antihorario</translation>
    </message>
    <message>
        <source>%1: eigther wrong image type or compression applied.
Choose another bitmap, please.</source>
        <translation>%1: el tipo de imagen es incorrecto o tiene compresión.
Elija otro mapa de bits, por favor.</translation>
    </message>
    <message>
        <source>%1: the bitmap could not be saved.</source>
        <translation>%1: no se pudo guardar el mapa de bits.</translation>
    </message>
    <message>
        <source>%1: the bitmap could not be saved (%2).</source>
        <translation>%1: no se pudo guardar el mapa de bits (%2).</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>Comprimido</translation>
    </message>
    <message>
        <source>Not compressed</source>
        <translation>Sin comprimir</translation>
    </message>
    <message>
        <source>Flipped</source>
        <translation>Volteado</translation>
    </message>
    <message>
        <source>Not flipped</source>
        <translation>Sin voltear</translation>
    </message>
    <message>
        <source>Indexed</source>
        <translation>Indexado</translation>
    </message>
    <message>
        <source>Not Indexed</source>
        <translation>Sin indexar</translation>
    </message>
    <message>
        <source>too large for a BMP file</source>
        <translation>demasiado grande para un archivo BMP</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>memoria insuficiente</translation>
    </message>
    <message>
        <source>Malformed colour profile</source>
        <translation>Perfil de color mal formado</translation>
    </message>
    <message>
        <source>Linked colour profile ignored</source>
        <translation>Perfil de color vinculado ignorado</translation>
    </message>
    <message>
        <source>its colours do not fit the format</source>
        <translation>sus colores no caben en el formato</translation>
    </message>
    <message>
        <source>Incomplete</source>
        <translation>Incompleto</translation>
    </message>
</context>
<context>
    <name>ImageView</name>
    <message>
        <source>To open a bitmap use either [Ctrl+O] or [File-&gt;Open]</source>
        <translation>Abrir un mapa de bits: [Ctrl+O] o [Archivo-&gt;Abrir]</translation>
    </message>
</context>
<context>
    <name>InspectorDock</name>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Bits</source>
        <translation>Bits</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Cabecera</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Campos</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Paleta</translation>
    </message>
    <message>
        <source>Entry %1, %2, is on the clipboard.</source>
        <translation>La entrada %1, %2, está en el portapapeles.</translation>
    </message>
    <message>
        <source>Colours in use</source>
        <translation>Colores usados</translation>
    </message>
    <message>
        <source>not counted: too little memory</source>
        <translation>sin contar: falta memoria</translation>
    </message>
    <message>
        <source>No picture is open.</source>
        <translation>No hay ninguna imagen abierta.</translation>
    </message>
    <message>
        <source>The picture was pasted: no file holds it.</source>
        <translation>La imagen se pegó: ningún archivo la contiene.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1 (%2 bytes)</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>This file has no palette.</source>
        <translation>Este archivo no tiene paleta.</translation>
    </message>
    <message>
        <source>%1 entries; a click puts one&apos;s value on the clipboard.</source>
        <translation>%1 entradas; un clic copia el valor de una al portapapeles.</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>counting...</source>
        <translation>contando…</translation>
    </message>
    <message>
        <source>Edits</source>
        <translation>Ediciones</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>Its headers are not read: %1</source>
        <translation>Sus cabeceras no se leen: %1</translation>
    </message>
</context>
<context>
    <name>KeyLockPanes</name>
    <message>
        <source>CAP</source>
        <translation>MAYÚS</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NÚM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>DESPL</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Toggle ToolBar</source>
        <translation>Mostrar/ocultar la barra de herramientas</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>with transparency</source>
        <translation>con transparencia</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Deshacer %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rehacer %1</translation>
    </message>
    <message>
        <source>%1 is no longer there; it is taken off the recent files.</source>
        <translation>%1 ya no está; se quita de los archivos recientes.</translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>¿Guardar los cambios en %1?</translation>
    </message>
    <message>
        <source>Move %1 to the trash?</source>
        <translation>¿Mover %1 a la papelera?</translation>
    </message>
    <message>
        <source>%1 could not be moved to the trash; it stays where it is.</source>
        <translation>No se pudo mover %1 a la papelera; se queda donde está.</translation>
    </message>
    <message>
        <source>%1 has gone from its folder; nothing was moved to the trash.</source>
        <translation>%1 ya no está en su carpeta; no se movió nada a la papelera.</translation>
    </message>
    <message>
        <source>%1 could not be printed.</source>
        <translation>No se pudo imprimir %1.</translation>
    </message>
    <message>
        <source>Pasted</source>
        <translation>Pegada</translation>
    </message>
    <message>
        <source>%1 has gone from its folder; the picture is still shown.</source>
        <translation>%1 ya no está en su carpeta; la imagen sigue mostrándose.</translation>
    </message>
    <message>
        <source>%1 was changed on disk by another program; the edited picture is still shown.</source>
        <translation>Otro programa ha modificado %1 en el disco; la imagen editada sigue mostrándose.</translation>
    </message>
    <message>
        <source>%1 was changed on disk and cannot be read now; the picture is still shown.</source>
        <translation>%1 ha cambiado en el disco y ahora no se puede leer; la imagen sigue mostrándose.</translation>
    </message>
    <message numerus="yes">
        <source>rows missing: showing %1 of %n rows</source>
        <translation>
            <numerusform>faltan filas: se muestran %1 de %n fila</numerusform>
            <numerusform>faltan filas: se muestran %1 de %n filas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NoticeBar</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>PixelPane</name>
    <message>
        <source>x %1, y %2: %3</source>
        <translation>x %1, y %2: %3</translation>
    </message>
    <message>
        <source>%1, index %2</source>
        <translation>%1, índice %2</translation>
    </message>
    <message>
        <source>%1, alpha %2</source>
        <translation>%1, alfa %2</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>SaveCommand</name>
    <message>
        <source>Bitmap Files</source>
        <translation>Archivos de mapa de bits</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>Imagen PNG</translation>
    </message>
    <message>
        <source>%1: %2 cannot be written; Tavrio writes BMP, and PNG for a name ending in .png</source>
        <translation>%1: no se puede escribir %2; Tavrio escribe BMP, y PNG para un nombre terminado en .png</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Quiere reemplazarlo?</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened. Replace it anyway?</source>
        <translation>Otro programa ha modificado %1 desde que se abrió. ¿Reemplazarlo de todos modos?</translation>
    </message>
    <message>
        <source>The picture has %1 colours; %2 holds %3. Reduce them?</source>
        <translation>La imagen tiene %1 colores; %2 admite %3. ¿Reducirlos?</translation>
    </message>
    <message>
        <source>Reduce</source>
        <translation>Reducir</translation>
    </message>
    <message>
        <source>The picture has transparency; %1 has none, so it will be dropped.</source>
        <translation>La imagen tiene transparencia; %1 no la admite, así que se perderá.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>32-bit</source>
        <translation>32 bits</translation>
    </message>
    <message>
        <source>a 32-bit BMP</source>
        <translation>un BMP de 32 bits</translation>
    </message>
    <message>
        <source>24-bit</source>
        <translation>24 bits</translation>
    </message>
    <message>
        <source>a 24-bit BMP</source>
        <translation>un BMP de 24 bits</translation>
    </message>
    <message>
        <source>16-bit</source>
        <translation>16 bits</translation>
    </message>
    <message>
        <source>a 16-bit BMP</source>
        <translation>un BMP de 16 bits</translation>
    </message>
    <message>
        <source>16-bit 5-6-5</source>
        <translation>16 bits 5-6-5</translation>
    </message>
    <message>
        <source>a 16-bit 5-6-5 BMP</source>
        <translation>un BMP de 16 bits 5-6-5</translation>
    </message>
    <message>
        <source>8-bit</source>
        <translation>8 bits</translation>
    </message>
    <message>
        <source>an 8-bit BMP</source>
        <translation>un BMP de 8 bits</translation>
    </message>
    <message>
        <source>256 colours</source>
        <translation>256 colores</translation>
    </message>
    <message>
        <source>8-bit run-length</source>
        <translation>8 bits con compresión RLE</translation>
    </message>
    <message>
        <source>an 8-bit run-length BMP</source>
        <translation>un BMP de 8 bits con compresión RLE</translation>
    </message>
    <message>
        <source>4-bit</source>
        <translation>4 bits</translation>
    </message>
    <message>
        <source>a 4-bit BMP</source>
        <translation>un BMP de 4 bits</translation>
    </message>
    <message>
        <source>16 colours</source>
        <translation>16 colores</translation>
    </message>
    <message>
        <source>4-bit run-length</source>
        <translation>4 bits con compresión RLE</translation>
    </message>
    <message>
        <source>a 4-bit run-length BMP</source>
        <translation>un BMP de 4 bits con compresión RLE</translation>
    </message>
    <message>
        <source>1-bit</source>
        <translation>1 bit</translation>
    </message>
    <message>
        <source>a 1-bit BMP</source>
        <translation>un BMP de 1 bit</translation>
    </message>
    <message>
        <source>2 colours</source>
        <translation>2 colores</translation>
    </message>
    <message>
        <source>BMP image, %1</source>
        <translation>Imagen BMP, %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>BMP image, as the file was (%1)</source>
        <translation>Imagen BMP, como el archivo original (%1)</translation>
    </message>
    <message>
        <source>BMP image, as the file was (nearest: %1)</source>
        <translation>Imagen BMP, como el archivo original (lo más parecido: %1)</translation>
    </message>
</context>
<context>
    <name>ShortcutsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atajos del teclado</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
</context>
<context>
    <name>SplitCommand</name>
    <message>
        <source>The picture is %1 x %2 pixels: only a picture at least 2 pixels wide and high can be split.</source>
        <translation>La imagen mide %1 × %2 píxeles: solo se puede dividir una imagen de al menos 2 píxeles de ancho y de alto.</translation>
    </message>
    <message>
        <source>Writing the tiles</source>
        <translation>Escribiendo las teselas</translation>
    </message>
    <message>
        <source>, %1 failed</source>
        <translation>, %1 con error</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n tiles written</source>
        <translation>
            <numerusform>%1 de %n tesela escrita</numerusform>
            <numerusform>%1 de %n teselas escritas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n tiles could not be written to %2.</source>
        <translation>
            <numerusform>No se pudo escribir %1 de %n tesela en %2.</numerusform>
            <numerusform>No se pudieron escribir %1 de %n teselas en %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SplitDialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Split picture into several ones</source>
        <translation>Dividir la imagen en varias</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>de %1 a %2</translation>
    </message>
    <message>
        <source>Side N:</source>
        <translation>Lado N:</translation>
    </message>
    <message>
        <source>Where:</source>
        <translation>Dónde:</translation>
    </message>
</context>
<context>
    <name>Tavrio</name>
    <message>
        <source>Tavrio</source>
        <translation>Tavrio</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mover a la papelera</translation>
    </message>
</context>
<context>
    <name>ThumbnailStrip</name>
    <message>
        <source>Thumbnails</source>
        <translation>Miniaturas</translation>
    </message>
</context>
<context>
    <name>ZoomBox</name>
    <message>
        <source>Zoom: type a percentage, 1 for 100 % or F to fit the window</source>
        <translation>Zoom: escriba un porcentaje, 1 para 100 % o F para ajustar a la ventana</translation>
    </message>
    <message>
        <source>Fit to Window</source>
        <translation>Ajustar a la ventana</translation>
    </message>
</context>
</TS>
