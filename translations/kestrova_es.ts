<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Dialogs</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>Guard</name>
    <message>
        <source>Error due to : </source>
        <translation>Error debido a: </translation>
    </message>
</context>
<context>
    <name>Kestrova</name>
    <message>
        <source>Kestrova Point of Sale System</source>
        <translation>Sistema de punto de venta Kestrova</translation>
    </message>
    <message>
        <source>Welcome to Kestrova Point of Sale System		Version 10		 Date: %1		 Time: %2</source>
        <translation>Bienvenido al sistema de punto de venta Kestrova		Versión 10		 Fecha: %1		 Hora: %2</translation>
    </message>
    <message>
        <source>Welcome to Kestrova Point of Sale System		 Date: %1		 Time: %2</source>
        <translation>Bienvenido al sistema de punto de venta Kestrova		 Fecha: %1		 Hora: %2</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Store Info</source>
        <translation>Tienda</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Productos</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Ventas</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Cash Up</source>
        <translation>Cierre de caja</translation>
    </message>
</context>
<context>
    <name>Login_System</name>
    <message>
        <source>Kestrova Point of Sale System
Ask your administrator for a user ID
and keep your password to yourself.</source>
        <translation>Sistema de punto de venta Kestrova
Pida su ID de usuario
a su administrador y no
comparta su contraseña.</translation>
    </message>
    <message>
        <source>Login System</source>
        <translation>Acceso al sistema</translation>
    </message>
    <message>
        <source>Employee ID</source>
        <translation>ID de empleado</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Log In as Employee</source>
        <translation>Entrar como empleado</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>O</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Administrador</translation>
    </message>
    <message>
        <source>All fields are required</source>
        <translation>Todos los campos son obligatorios</translation>
    </message>
    <message>
        <source>Invalid USERNAME / PASSWORD</source>
        <translation>USUARIO / CONTRASEÑA incorrectos</translation>
    </message>
</context>
<context>
    <name>Look</name>
    <message>
        <source>Logout</source>
        <translation>Cerrar sesión</translation>
    </message>
</context>
<context>
    <name>Payment</name>
    <message>
        <source>Cash</source>
        <translation>Efectivo</translation>
    </message>
    <message>
        <source>Visa Card</source>
        <translation>Tarjeta Visa</translation>
    </message>
    <message>
        <source>Master Card</source>
        <translation>Mastercard</translation>
    </message>
</context>
<context>
    <name>RecordForm</name>
    <message>
        <source>Success</source>
        <translation>Éxito</translation>
    </message>
    <message>
        <source>Do you really want to delete?</source>
        <translation>¿Realmente desea eliminar?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Select Search by option</source>
        <translation>Seleccione una opción de búsqueda</translation>
    </message>
    <message>
        <source>Search input should be required</source>
        <translation>Introduzca un texto de búsqueda</translation>
    </message>
    <message>
        <source>No record found</source>
        <translation>No se encontró ningún registro</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Search by</source>
        <translation>Buscar por</translation>
    </message>
    <message>
        <source>Search text</source>
        <translation>Texto de búsqueda</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
</context>
<context>
    <name>posClass</name>
    <message>
        <source>Please add some items to print</source>
        <translation>Añada artículos antes de imprimir</translation>
    </message>
    <message>
        <source>Nothing to save</source>
        <translation>No hay nada que guardar</translation>
    </message>
    <message>
        <source>Please print the bill first before you save this bill?</source>
        <translation>Imprima el ticket antes de guardarlo. ¿Guardar este ticket?</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Éxito</translation>
    </message>
    <message>
        <source>Bill saved Successfully</source>
        <translation>Ticket guardado correctamente</translation>
    </message>
    <message>
        <source>No cash drawer is set</source>
        <translation>No hay ningún cajón portamonedas configurado</translation>
    </message>
    <message>
        <source>Are you sure you want to clear without saving the bill?</source>
        <translation>¿Seguro que desea borrar sin guardar el ticket?</translation>
    </message>
    <message>
        <source>No product with code %1</source>
        <translation>Ningún artículo con el código %1</translation>
    </message>
    <message>
        <source>Loose Item Price must be required</source>
        <translation>El precio del artículo libre es obligatorio</translation>
    </message>
    <message>
        <source>Price must be a number</source>
        <translation>El precio debe ser un número</translation>
    </message>
    <message>
        <source>Tax must be a number</source>
        <translation>El impuesto debe ser un número</translation>
    </message>
    <message>
        <source>Nothing to delete</source>
        <translation>No hay nada que eliminar</translation>
    </message>
    <message>
        <source>Please select an item to delete</source>
        <translation>Seleccione un artículo para eliminar</translation>
    </message>
    <message>
        <source>Kestrova Point of Sale System</source>
        <translation>Sistema de punto de venta Kestrova</translation>
    </message>
    <message>
        <source>Welcome to Kestrova Point of Sale System		 Date: %1		 Time: %2</source>
        <translation>Bienvenido al sistema de punto de venta Kestrova		 Fecha: %1		 Hora: %2</translation>
    </message>
    <message>
        <source>Loose Item</source>
        <translation>Artículo libre</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message>
        <source>Tax%</source>
        <translation>IVA%</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Artículo</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Cant.</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Tax %</source>
        <translation>IVA %</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>IVA</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>Recibo</translation>
    </message>
    <message>
        <source>Sub Total</source>
        <translation>Subtotal</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Method of Payment</source>
        <translation>Forma de pago</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Entregado</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambio</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>Cobrar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Remove Item</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>%1 | Kestrova Point of Sale System
For any Technical Issue contact: %2</source>
        <translation>%1 | Sistema de punto de venta Kestrova
Para cualquier problema técnico, contacte con: %2</translation>
    </message>
    <message>
        <source>Are you sure you want to logout without saving the bill?</source>
        <translation>¿Seguro que desea cerrar sesión sin guardar el ticket?</translation>
    </message>
    <message>
        <source>Are you sure you want to exit without saving the bill?</source>
        <translation>¿Seguro que desea salir sin guardar el ticket?</translation>
    </message>
    <message>
        <source>Please add some items to pay</source>
        <translation>Añada artículos antes de cobrar</translation>
    </message>
</context>
</TS>
